/*
 * Connects the collect button of the thread detail to the favourite request and empties the
 * visible page on leaving. init and destroy pair up through listening_, and a tap runs
 * addFavourite, which needs a member id from sessionUid before it dispatches the tid of the shared
 * record.
 */
#include "app/module/interactive/DriverBBSDetailScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/module/interactive/DriverBBSDetailAllScreen.h"
#include "app/module/interactive/DriverBBSDetailScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/my/LoginPanel.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {

// The session's member id, or 0 without a session: the server client's uid first, else the member record's.
std::int64_t sessionUid() {
  const auto& store = Data::getInstance().gameData;
  const std::string uid = store->uid().value_or("");
  // Text such as "12a", or a plain "0", is passed over for the member record; there a uid that is
  // not positive gives 0, which addFavourite treats as no session.
  if (!uid.empty() && uid.find_first_not_of("0123456789") == std::string::npos && uid != "0")
    return std::stoll(uid);
  const auto role = store->roleVO();
  return role && role->uid > 0 ? std::int64_t(role->uid) : 0;
}

}  // namespace

std::shared_ptr<DriverBBSDetailScreen> DriverBBSDetailScreenMediator::view() const {
  return std::dynamic_pointer_cast<DriverBBSDetailScreen>(viewComponent());
}

void DriverBBSDetailScreenMediator::init(display::Event&) {
  auto screen = view();
  // The button is created in the screen's initialize, so an earlier init attaches nothing.
  // listening_ keeps a repeated init from adding the handler twice.
  if (!screen || !screen->collectBtn() || listening_) return;
  listening_ = true;
  screen->collectBtn()->addEventListener(display::Event::TRIGGERED, this, &DriverBBSDetailScreenMediator::onCollect);
}

void DriverBBSDetailScreenMediator::onCollect(display::Event&) { addFavourite(); }

void DriverBBSDetailScreenMediator::addFavourite() {
  const std::int64_t uid = sessionUid();
  if (uid == 0) {
    LoginPanel::show();
    return;
  }
  dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MY_FAVPOST_EVENT,
      Value::object({{"tid", InteractiveModelLocator::getInstance().interactiveVO->tid},
                     {"description", ""},
                     {"userid", double(uid)}})));
}

void DriverBBSDetailScreenMediator::destroy() {
  auto screen = view();
  if (screen && listening_ && screen->collectBtn())
    screen->collectBtn()->removeEventListener(display::Event::TRIGGERED, this, &DriverBBSDetailScreenMediator::onCollect);
  // This is reset even when the view has gone, so that a later init can attach again.
  listening_ = false;
  // Leaving: the page on show forgets its posts without a notice, and starts at page 1 next time.
  if (auto page = screen ? screen->getCurrentScreen() : nullptr) {
    // The page is cleared even when it has no list; the steps below need one.
    page->clear();
    if (const auto& list = page->list()) {
      list->clearAddImg();
      list->pageProperty()->pageIndex = 1;
      list->setDataProvider(nullptr);
    }
  }
  BaseMediator::destroy();
}

}  // namespace app
