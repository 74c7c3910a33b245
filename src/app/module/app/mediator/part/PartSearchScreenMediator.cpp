/*
 * Hands the criteria of the part search page to the result screen when the search button is
 * tapped. init and destroy both go through listen, whose flag keeps the button from being hooked
 * twice.
 */
#include "app/module/app/mediator/part/PartSearchScreenMediator.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/module/app/screen/part/PartSearchScreen.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

PartSearchScreenMediator::~PartSearchScreenMediator() = default;

void PartSearchScreenMediator::init(display::Event&) { listen(true); }

void PartSearchScreenMediator::onSearch(display::Event&) {
  auto page = std::dynamic_pointer_cast<PartSearchScreen>(viewComponent());
  if (page) UIManager::getInstance().showScreen(ScreenName::PART_RESULT_SCREEN, page->criteria());
}

void PartSearchScreenMediator::listen(bool on) {
  if (on == listening_) return;
  auto page = std::dynamic_pointer_cast<PartSearchScreen>(viewComponent());
  if (!page || !page->searchBtn()) return;
  page->searchBtn()->listen(on, display::Event::TRIGGERED, this, &PartSearchScreenMediator::onSearch);
  // Changed only after the button was reached, so an attempt without a page or button can be
  // repeated.
  listening_ = on;
}

void PartSearchScreenMediator::destroy() {
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
