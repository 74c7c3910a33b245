/*
 * Sends the kept recommendation again when the button on the confirmation is tapped. init
 * remembers the screen weakly in view_ and hooks its button; stopListening uses that pointer, not
 * the current view, to unhook the same button.
 */
#include "app/module/app/mediator/ridersPrivilege/JoinResultScreenMediator.h"

#include "app/command/app/friendmeet/PDLAgainCommand.h"
#include "app/event/FriendMeetEvent.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/ridersPrivilege/JoinResultScreen.h"
#include "app/net/Service.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

JoinResultScreenMediator::~JoinResultScreenMediator() = default;

void JoinResultScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<JoinResultScreen>(viewComponent());
  if (!screen) return;
  // A repeated init first unhooks the former screen, so one tap does not reach onAgain twice.
  stopListening();
  view_ = screen;
  screen->againBtn->addEventListener(display::Event::TRIGGERED, this, &JoinResultScreenMediator::onAgain);
}

void JoinResultScreenMediator::onAgain(display::Event&) {
  // One at a time: a tap while the last one is on its way sends nothing.
  if (Service::getInstance(PDLAgainCommand::ACTION).isPending()) return;
  // A kept value that is no object, such as one never filled, sends nothing.
  const Value kept = AppModelLocator::getInstance().pdlObj;
  if (!kept.isObject()) return;
  dispatch(std::make_shared<FriendMeetEvent>(FriendMeetEvent::AGAIN_EVENT, kept));
}

void JoinResultScreenMediator::stopListening() {
  if (auto screen = std::dynamic_pointer_cast<JoinResultScreen>(view_.lock()))
    screen->againBtn->removeEventListener(display::Event::TRIGGERED, this, &JoinResultScreenMediator::onAgain);
  // Reset last, since the button is reached through it.
  view_.reset();
}

void JoinResultScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
