#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ForumFixture.h"
#include "app/expand/BaseList.h"
#include "app/module/interactive/DriverGroupContentScreen.h"
#include "app/module/interactive/DriverGroupDetailScreen.h"
#include "app/module/interactive/DriverGroupDetailScreenMediator.h"
#include "app/module/interactive/DriverGroupDiscussScreen.h"
#include "app/module/interactive/DriverGroupMemberScreen.h"
#include "app/net/RequestManager.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app::testing {

// The app started on the news home with the group frame registered by the app
// itself, its neighbours (the thread detail, the interactive tab, the "my" tab's
// groups) stood in for, and helpers to open a group and answer its requests.
class GroupsFixture : public ForumFixture {
 protected:
  void SetUp() override {
    ForumFixture::SetUp();
    // ForumFixture stands in for the group frame too; this fixture tests the real one.
    mainUI()->navigator()->addScreen(
        std::string(ScreenName::DRIVER_GROUP_CONTENT_SCREEN),
        BaseScreenNavigatorItem(
            ScreenManager::getInstance().generateScreen(ScreenClass::of<DriverGroupContentScreen>(), false)));
    standIn(ScreenName::MY_CIRCLE_SCREEN);
    InteractiveModelLocator::getInstance().driverGroupBack = 0;
  }

  // Opens group `fid` as a hot-group tap does (from another screen, so that it is a new show).
  DriverGroupContentScreen* openGroup(int fid, const std::string& title, int backIndex = 0) {
    if (shownId() == ScreenName::DRIVER_GROUP_CONTENT_SCREEN) showScreen(ScreenName::NEWS_HOME_SCREEN);
    record().fid = fid;
    record().title = title;
    record().backIndex = backIndex;
    showScreen(ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
    return shown<DriverGroupContentScreen>();
  }
  DriverGroupContentScreen* groupFrame() const { return shown<DriverGroupContentScreen>(); }
  template <class Page>
  Page* page() const {
    auto* f = groupFrame();
    return f ? dynamic_cast<Page*>(f->navigator()->activeScreen().get()) : nullptr;
  }
  DriverGroupDetailScreen* detail() const { return page<DriverGroupDetailScreen>(); }
  // A tab chosen as a tap chooses it (the busy mask of a request still out would take a real tap).
  void tapTab(int index) {
    groupFrame()->btnGroup()->setSelectedIndex(index);
    settle();
  }
  // While a request is out the busy mask takes every tap; after the shared time-out it is
  // gone though the request goes on, and the member can tap the card's button.
  void waitOutBusyMask() { settle(RequestManager::TIME_OUT_CLEAR + 100); }
  void tapJoin() {
    auto& button = *detail()->joinBtn();
    const auto centre = button.localToGlobal({button.width() / 2, button.height() / 2});
    tap(centre.x, centre.y);
    settle();
  }

  // A card as the club server sends it.
  static Value card(const std::string& name, int isapply, const std::string& description = "周末一起自驾") {
    return Value::object({{"name", name},
                          {"description", description},
                          {"icon", "attachment/group/g.jpg"},
                          {"dateline", 1372651200},
                          {"membernum", 86},
                          {"commoncredits", 8620},
                          {"posts", 1286},
                          {"ranking", 1},
                          {"moderators", Value::object({{"username", "沪A老周"}})},
                          {"isapply", isapply}});
  }
  static std::string cardReply(const std::string& name, int isapply) {
    return Value::object({{"array", card(name, isapply)}}).stringify();
  }
  static Value thread(int tid, const std::string& subject) {
    return Value::object({{"tid", tid}, {"subject", subject}, {"date", "2014-07-09 09:29"}, {"author", "浦东小S"},
                          {"replies", 3}, {"dateline", 1404869340}});
  }
};

}  // namespace app::testing
