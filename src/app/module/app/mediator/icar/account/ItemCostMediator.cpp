/*
 * Adds item entry to the save handling of the base mediator. The add button opens the item panel
 * for the form's item type, and a confirmed item goes to AppModelLocator, which was told in init
 * which screen is current.
 */
#include "app/module/app/mediator/icar/account/ItemCostMediator.h"

#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/view/icar/account/InsuranceInforPanel.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

void ItemCostMediator::init(display::Event& e) {
  CostFormMediator::init(e);
  auto screen = std::dynamic_pointer_cast<ItemCostScreen>(viewComponent());
  if (!screen || !screen->addBtn()) return;
  // Must precede any tap on the add button, since okFun is given the item but not the screen it
  // belongs to.
  AppModelLocator::getInstance().initScreen(screen, screen->itemType());
  screen->addBtn()->addEventListener(display::Event::TRIGGERED, this, &ItemCostMediator::onAdd);
  listeningToAdd_ = true;
}

void ItemCostMediator::onAdd(display::Event&) {
  auto screen = std::dynamic_pointer_cast<ItemCostScreen>(viewComponent());
  if (!screen) return;
  // The confirm callback captures nothing, so it does not depend on this mediator still existing
  // when the panel is confirmed.
  InsuranceInforPanel::show(
      "", screen->panelTitle(), 0, "", "", InsuranceInforPanel::Flags{ProjectItemRenderer::kSaveFlag},
      [](const Value& item) { AppModelLocator::getInstance().okFun(item); }, nullptr, "center",
      Value::object({{"type", screen->itemType()}}));
}

void ItemCostMediator::destroy() {
  if (listeningToAdd_)
    if (auto screen = std::dynamic_pointer_cast<ItemCostScreen>(viewComponent()); screen && screen->addBtn())
      screen->addBtn()->removeEventListener(display::Event::TRIGGERED, this, &ItemCostMediator::onAdd);
  listeningToAdd_ = false;
  CostFormMediator::destroy();
}

}  // namespace app
