/*
 * Shows the first of the member's stored cards and opens the form that the card's button stands
 * for. init shows the stored list directly, while later changes pass through setCards, which
 * filters before calling show. Each show also passes the new height to the surrounding card
 * screen. view_ holds the form whose button carries the listener.
 */
#include "app/module/app/mediator/kcard/MyKCardScreenMediator.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/MyCardsVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"

namespace app {

MyKCardScreenMediator::~MyKCardScreenMediator() = default;

void MyKCardScreenMediator::init(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<MyKCardScreen>(viewComponent());
  if (!screen) return;
  // Has to precede the assignment to view_, which would otherwise lose the former screen and its
  // listener.
  stopListening();
  view_ = screen;
  screen->formBtn()->addEventListener(platform::display::Event::TRIGGERED, this, &MyKCardScreenMediator::onFormBtn);
  // Called directly rather than through setCards, because on arrival an empty list must clear the
  // card, and setCards ignores empty lists.
  show(Value(Data::getInstance().gameData->mykcardVector()));
  bindSetter([this](const Value& value) { setCards(value); }, Data::getInstance().gameData, "mykcardVector");
}

void MyKCardScreenMediator::setCards(const Value& value) {
  auto cards = TypedList<MyCardsVO>::from(value);
  // A change to no cards leaves the card shown.
  if (cards && !cards->empty()) show(value);
}

void MyKCardScreenMediator::show(const Value& value) {
  auto screen = std::dynamic_pointer_cast<MyKCardScreen>(viewComponent());
  if (!screen) return;
  auto cards = TypedList<MyCardsVO>::from(value);
  // Of several cards the front one is shown; a missing or empty list passes null, so no card is
  // shown.
  screen->showCard(cards && !cards->empty() ? cards->front() : nullptr);
  // Read after showCard, since the height depends on what was just put on the screen.
  if (auto card = AppModelLocator::getInstance().kCardScreen.lock()) card->setTabAreaHeight(screen->contentHeight());
}

}  // namespace app

namespace app {

void MyKCardScreenMediator::onFormBtn(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<MyKCardScreen>(viewComponent());
  // An empty formId means the button has no form to open, so the tap ends here.
  if (!screen || screen->formId().empty()) return;
  if (auto card = AppModelLocator::getInstance().kCardScreen.lock()) card->showForm(screen->formId());
}

void MyKCardScreenMediator::stopListening() {
  // Uses the remembered screen, as the current view component need not be the one listened to.
  if (auto screen = std::dynamic_pointer_cast<MyKCardScreen>(view_.lock()))
    screen->formBtn()->removeEventListener(platform::display::Event::TRIGGERED, this, &MyKCardScreenMediator::onFormBtn);
  view_.reset();
}

void MyKCardScreenMediator::destroy() {
  // Takes the listener off while this object is still whole.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
