/*
 * Connects the friends screen to the stored friend list and turns button taps into mode switches
 * or a delete request. Arrival goes through init(), which drops another session's rows, binds the
 * list, asks for fresh data and hooks the buttons. Each new value of the bound property runs
 * through setList(), which renews count, ticks, owner and rows together. The screen remembers
 * whose rows it shows, so the comparison does not depend on this mediator's own state.
 */
#include "app/module/my/MyFriendScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/FriendEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/my/FriendVO.h"
#include "app/module/my/MyFriendScreen.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
// No session reads as "", the same value a new screen has as its owner, so a first arrival while
// logged out clears nothing.
std::string sessionUid() { return Data::getInstance().gameData->uid().value_or(""); }
}  // namespace

MyFriendScreenMediator::~MyFriendScreenMediator() = default;

std::shared_ptr<MyFriendScreen> MyFriendScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyFriendScreen>(viewComponent());
}

void MyFriendScreenMediator::init(display::Event&) {
  auto screen = view();
  if (!screen || !screen->list()) return;
  // Friends shown for another session (a member who has logged out) go before anything else shows.
  if (screen->rowsOwner() != sessionUid()) {
    // Rows, ticks and title go together. If the owner was "7" and nobody is logged in now, "7"
    // differs from "", so all three are emptied and the owner becomes "".
    screen->list()->setDataProvider(nullptr);
    screen->clearTicks();
    screen->clearTitle();
    screen->setRowsOwner(sessionUid());
  }
  // Bound before the request is dispatched, so that a list stored in answer finds the setter in
  // place.
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, "friendVector");
  dispatch(std::make_shared<FriendEvent>(FriendEvent::MY_FRIEND_LIST, Value::object()));
  listen(true);
}

void MyFriendScreenMediator::setList(const Value& value) {
  auto screen = view();
  if (!screen || !screen->list()) return;
  auto friends = TypedList<FriendVO>::from(value);
  // A value that yields no list counts as 0: the title then shows zero friends and the provider
  // becomes null.
  const int count = friends ? int(friends->size()) : 0;
  screen->setCount(count);
  // Cleared before the new provider is set, so rows filled from it cannot pick up ticks of the
  // previous list.
  screen->clearTicks();
  screen->setRowsOwner(sessionUid());
  // No friends: no rows and no no-record label.
  screen->list()->setDataProvider(count == 0 ? nullptr : collectionOf(friends));
}

// The flag keeps repeated arrivals from hooking the handlers twice. It changes only after the
// buttons were reached, so a call that returns early can be made again later.
void MyFriendScreenMediator::listen(bool on) {
  if (on == listening_) return;
  auto screen = view();
  if (!screen || !screen->okBtn()) return;
  for (const auto& button : {screen->okBtn(), screen->editBtn()}) {
    // One handler serves both mode buttons, since switchMode() works out the direction from the
    // current mode.
    button->listen(on, display::Event::TRIGGERED, this, &MyFriendScreenMediator::onModeTriggered);
  }
  if (on)
    screen->deleteBtn()->addEventListener(display::Event::TRIGGERED, this, &MyFriendScreenMediator::onDeleteTriggered);
  else
    screen->deleteBtn()->removeEventListener(display::Event::TRIGGERED, this,
                                             &MyFriendScreenMediator::onDeleteTriggered);
  listening_ = on;
}

void MyFriendScreenMediator::onModeTriggered(display::Event&) {
  if (auto screen = view()) screen->switchMode();
}

void MyFriendScreenMediator::onDeleteTriggered(display::Event&) {
  auto screen = view();
  if (!screen) return;
  const std::string fuids = screen->tickedFuids();
  if (fuids.empty()) return;
  // Sends the ids as one text, for instance "12,15". Rows are not touched here; they change when a
  // new list reaches setList().
  MvcEventDispatcher::dispatch(std::make_shared<FriendEvent>(FriendEvent::DELETE_FRIEND, Value::object({{"fuids", fuids}})));
}

void MyFriendScreenMediator::destroy() {
  // Unhooked before the base class tears down, because listen() finds the buttons through the view
  // component.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
