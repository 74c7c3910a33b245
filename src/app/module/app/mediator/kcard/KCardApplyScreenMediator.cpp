/*
 * Drives the application form from shared state in AppModelLocator: kCardStatus picks form or
 * notice, and kCardScreen receives the height of whichever is shown. The two buttons lead to
 * separate events, one for the text message and one for the application itself. view_ keeps the
 * form that holds both listeners, so that each init and destroy can release them.
 */
#include "app/module/app/mediator/kcard/KCardApplyScreenMediator.h"

#include "app/command/app/kcard/KCardNewApplyCommand.h"
#include "app/event/CarEvent.h"
#include "app/event/KCardEvent.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardApplyScreen.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/net/Service.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace display = platform::display;

KCardApplyScreenMediator::~KCardApplyScreenMediator() = default;

void KCardApplyScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<KCardApplyScreen>(viewComponent());
  if (!screen) return;
  // Releases the previous form while view_ still points to it; after the next line it could no
  // longer be reached.
  stopListening();
  view_ = screen;
  auto& locator = AppModelLocator::getInstance();
  // The flag is inverted: kCardStatus true means a card is held, so showForm gets false.
  // KCardIntroScreenMediator sets the flag from the stored cards.
  screen->showForm(!locator.kCardStatus);
  // Comes after showForm and before contentHeight(), so the height reported belongs to the part
  // just chosen.
  screen->validate();
  if (auto card = locator.kCardScreen.lock()) card->setTabAreaHeight(screen->contentHeight());
  screen->sendCodeBtn()->addEventListener(display::Event::TRIGGERED, this, &KCardApplyScreenMediator::onSendCode);
  screen->submitBtn()->addEventListener(display::Event::TRIGGERED, this, &KCardApplyScreenMediator::onSubmit);
  // The car list is requested just when hasCar() is false; nothing is bound here, as this form
  // shows no cars.
  if (!locator.hasCar()) dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object()));
}

void KCardApplyScreenMediator::onSendCode(display::Event&) {
  auto screen = std::dynamic_pointer_cast<KCardApplyScreen>(viewComponent());
  if (!screen) return;
  dispatch(std::make_shared<KCardEvent>(KCardEvent::PHONEMSG_EVENT,
                                        Value::object({{"mobile", Value(screen->mobileInput()->text())}})));
}

void KCardApplyScreenMediator::onSubmit(display::Event&) {
  auto screen = std::dynamic_pointer_cast<KCardApplyScreen>(viewComponent());
  if (!screen) return;
  // One application at a time: a tap while one is on its way sends nothing.
  if (Service::getInstance(KCardNewApplyCommand::ACTION).isPending()) return;
  // Number and code are both read from the fields at the tap, not kept from the moment the code
  // was requested.
  dispatch(std::make_shared<KCardEvent>(KCardEvent::NEW_APPLY_EVENT,
                                        Value::object({{"mobile", Value(screen->mobileInput()->text())},
                                                       {"code", Value(screen->codeInput()->text())}})));
}

void KCardApplyScreenMediator::stopListening() {
  // Both listeners were added together to the form in view_, so they are removed together; an
  // expired form is skipped.
  if (auto screen = std::dynamic_pointer_cast<KCardApplyScreen>(view_.lock())) {
    screen->sendCodeBtn()->removeEventListener(display::Event::TRIGGERED, this, &KCardApplyScreenMediator::onSendCode);
    screen->submitBtn()->removeEventListener(display::Event::TRIGGERED, this, &KCardApplyScreenMediator::onSubmit);
  }
  view_.reset();
}

void KCardApplyScreenMediator::destroy() {
  // Detaches the buttons before the base teardown, since they call back into this object.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
