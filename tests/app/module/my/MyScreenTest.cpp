/*
 * Drives the member tab through the whole app on a fake runtime: the tests fire events on its
 * buttons and rows, feed HTTP replies by hand and then read labels, panels, the active screen and
 * stored data. The member record in the shared store and the singleton panels link the steps, so a
 * test puts them into a known state before it taps. Screens and replies take effect over time,
 * which is why an action is followed by a settle before its outcome is checked. The screen must be
 * the active one whenever it is read, because the lookup gives null on any other screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MyTabFixture.h"
#include "app/core/AppConfig.h"
#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/event/AccountEvent.h"
#include "app/expand/Alert.h"
#include "app/expand/BottomTip.h"
#include "app/module/my/BasicInfoPanel.h"
#include "app/module/my/MyPhonePanel.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/display/Image.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// Compared with the whole label, so the screen's wording and this constant have to change
// together.
constexpr const char* kLoggedOut = "点击登录Kavlo关爱俱乐部账号";

// The helpers look the screen up through my() on each call instead of keeping a pointer, so they
// can be used again after a test has left the tab and come back.
class MyScreenTest : public MyTabFixture {
 protected:
  // Dereferences my() unchecked, so call it while the tab is the active screen.
  std::string title() { return my()->headtitlebtn()->label(); }
  // The title button stands centred in the 640-wide viewport.
  void expectTitleCentred() {
    const auto& button = *my()->headtitlebtn();
    // A button 200 wide has to stand at x = (640 - 200) / 2 = 220. The width changes with the
    // label, so this is worth repeating after each change of title; the label is printed to tell
    // which one failed.
    EXPECT_DOUBLE_EQ(button.x(), (640 - button.width()) / 2) << button.label();
  }
  bool logged(const std::string& needle) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; });
  }
  // Accepts null and panels that are not up: the event is skipped and just the wait remains. A
  // caller can therefore close every panel a tap might have opened without knowing which one did.
  void closePanel(platform::display::DisplayObject* panel) {
    // As a panel closes itself: the top layer lets it go and takes the next one.
    if (panel && GamePopUpManager::isPopUp(panel)) panel->dispatchEventWith(platform::display::Event::CLOSE);
    settle(300);
  }
  // Uses the same point, uid and module as the write in the cache test, so both address the same
  // entry.
  static Value stored(std::string_view key) {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, key);
  }
};

TEST_F(MyScreenTest, TheFirstShowInstallsTheConfigurationOnceForTheRun) {
  startOnNewsHome();
  auto& configs = MainConfigManager::getInstance();
  // Both conditions are checked on the news home first; without that, the later checks could not
  // show that opening the tab is what installed the configuration and registered its screens.
  EXPECT_FALSE(configs.isInstalled(typeid(MyConfig)));
  EXPECT_FALSE(mainUI()->navigator()->hasScreen("ACCOUNT_SCREEN"));

  showScreen(ScreenName::MY_SCREEN);
  MyScreen* first = my();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(configs.isInstalled(typeid(MyConfig)));
  EXPECT_TRUE(mainUI()->navigator()->hasScreen("ACCOUNT_SCREEN"));
  EXPECT_TRUE(mainUI()->navigator()->hasScreen("ABOUTAPP_SCREEN"));
  EXPECT_TRUE(mainUI()->bottomBar()->visible());

  showScreen(ScreenName::NEWS_HOME_SCREEN);
  showScreen(ScreenName::MY_SCREEN);
  // Compares pointers, so a screen rebuilt with identical content would fail here.
  EXPECT_EQ(my(), first) << "the screen is kept for the run";

  // A configuration installed twice would map its commands twice and send each request twice.
  const auto before = actions().size();
  // The count is taken after both visits to the tab, which keeps their own requests out of it. One
  // mapped command gives before + 1, two would give before + 2.
  MvcEventDispatcher::dispatch(std::make_shared<AccountEvent>(AccountEvent::MY_ACCOUNT_EVENT));
  const auto sent = actions();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back(), "account/myaccount");
}

TEST_F(MyScreenTest, TheHeaderFollowsTheMemberRecord) {
  ASSERT_NE(openMyTab(), nullptr);
  EXPECT_EQ(title(), kLoggedOut);
  EXPECT_FALSE(my()->isLogin());
  expectTitleCentred();

  // Just the store is changed here and the screen is not told directly, so a new title shows that
  // the header listens to the record.
  store().setRoleVO(member(5, "老司机"));
  settle(100);
  EXPECT_EQ(title(), "欢迎您  老司机 点击退出");
  EXPECT_TRUE(my()->isLogin());
  expectTitleCentred();

  // Logged in, the title logs out; a refused logout leaves the member shown.
  trigger(*my()->headtitlebtn());
  settle(300);
  // The same button opens the login panel when nobody is logged in, so its absence shows that the
  // tap took the logout branch.
  EXPECT_FALSE(loginPanelUp());
  ASSERT_TRUE(answer("login/logout", R"({"error":{"msg":"退出失败"}})"));
  EXPECT_EQ(title(), "欢迎您  老司机 点击退出");
  EXPECT_TRUE(my()->isLogin());
  // The logout command clears the record and then calls the screen's reset.
  trigger(*my()->headtitlebtn());
  // The refused logout used up the first request, so a second tap is needed to have one to answer.
  settle(300);
  ASSERT_TRUE(answer("login/logout", R"({"return":"ok"})"));
  EXPECT_EQ(store().roleVO(), nullptr);
  EXPECT_EQ(title(), kLoggedOut);
  EXPECT_FALSE(my()->isLogin());
  expectTitleCentred();

  // A login made while the tab is away shows when the tab comes back.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  // The news home is active at this point and my() is null, so the header can be read again just
  // after the return.
  store().setRoleVO(member(7, "小王"));
  showScreen(ScreenName::MY_SCREEN);
  EXPECT_EQ(title(), "欢迎您  小王 点击退出");
  EXPECT_TRUE(my()->isLogin());
}

TEST_F(MyScreenTest, TheMemberPictureReplacesThePlaceholderAndTheResetBringsItBack) {
  ASSERT_NE(openMyTab(), nullptr);
  // Fetches the icon anew on each call, since the button may be given another one. An icon that is
  // missing or is not an Image yields a null texture.
  auto iconTexture = [this] {
    auto image = std::dynamic_pointer_cast<platform::display::Image>(my()->headbtn()->defaultIcon());
    return image ? image->texture() : nullptr;
  };
  const auto placeholder = iconTexture();
  ASSERT_NE(placeholder, nullptr);

  store().setRoleVO(member(5, "老司机", "data/avatar/5.jpg"));
  settle(100);
  // The welcome shows at once, before the picture.
  EXPECT_EQ(title(), "欢迎您  老司机 点击退出");
  // The picture request is still unanswered here, so the placeholder has to be in place.
  EXPECT_EQ(iconTexture(), placeholder);
  const auto& sent = rt->http.requests();
  // Matches a part of the URL, because the record holds a relative path and the request carries
  // the full address.
  auto picture = std::find_if(sent.begin(), sent.end(), [](const auto& s) {
    return s.request.url.find("data/avatar/5.jpg") != std::string::npos;
  });
  ASSERT_NE(picture, sent.end());
  rt->http.replyBytes(picture->id, kPicture);
  settle(300);
  auto icon = my()->headbtn()->defaultIcon();
  // Checked for null first, since a missing texture would also differ from the placeholder and let
  // the next line pass.
  ASSERT_NE(iconTexture(), nullptr);
  EXPECT_NE(iconTexture(), placeholder);
  // Measures the icon as displayed, not the texture inside it.
  EXPECT_DOUBLE_EQ(icon->width(), 115);
  EXPECT_DOUBLE_EQ(icon->height(), 132);

  my()->reset();
  // Compares widths and not pointers, so a placeholder texture created afresh by the reset is
  // accepted too.
  EXPECT_EQ(iconTexture()->width(), placeholder->width());
  EXPECT_EQ(my()->pictureUrl(), "");
}

TEST_F(MyScreenTest, RowsThatNeedAMemberOpenTheLoginPanelInstead) {
  ASSERT_NE(openMyTab(), nullptr);
  // A null role stands for a logged-out user. The tap is a closure so that the table can be built
  // before any case has set its state.
  struct Case {
    const char* name;
    std::shared_ptr<RoleVO> role;
    std::function<void()> tap;
    bool opensLogin;
  };
  // Each closure keeps the label and finds the row when it runs, so it works on whichever screen
  // object is active then.
  auto row = [this](const char* label) { return [this, label] { tapRow(label); }; };
  auto titleTap = [this] { trigger(*my()->headtitlebtn()); };
  auto pictureTap = [this] { trigger(*my()->headbtn()); };
  // Having a record is not enough for the phone row: the member with uid 0 is still sent to the
  // login panel. The picture opens that panel even for a logged-in member, while the basic
  // information row does not ask for a login at all.
  const Case cases[] = {
      {"title, logged out", nullptr, titleTap, true},
      {"picture, logged out", nullptr, pictureTap, true},
      {"picture, logged in", member(5, "老司机"), pictureTap, true},
      {"my posts, logged out", nullptr, row("我的帖子"), true},
      {"my posts, logged in", member(5, "老司机"), row("我的帖子"), false},
      {"mobile, logged out", nullptr, row("手机验证"), true},
      {"mobile, a member without a uid", member(0, "游客"), row("手机验证"), true},
      {"mobile, logged in", member(5, "老司机"), row("手机验证"), false},
      {"basic information, logged out", nullptr, row("我的资料"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // My posts, logged in, opens the member's thread list.
    if (shownId() != ScreenName::MY_SCREEN) showScreen(ScreenName::MY_SCREEN);
    // The record is set before the tap because the rows decide by it. Clearing it is paired with
    // reset(), the same two steps as a logout, so that the member of the case before does not
    // linger in the header.
    store().setRoleVO(c.role);
    if (!c.role) my()->reset();
    settle(100);
    c.tap();
    settle(300);
    EXPECT_EQ(loginPanelUp(), c.opensLogin);
    // All three panels are closed whatever the case expected. One left open would carry over, and
    // loginPanelUp() could then report the panel of an earlier case.
    closeLoginPanel();
    closePanel(MyPhonePanel::instance().get());
    closePanel(BasicInfoPanel::instance().get());
  }
}

TEST_F(MyScreenTest, RowsOpenTheirScreensAndPanels) {
  ASSERT_NE(openMyTab(), nullptr);
  store().setRoleVO(member(5, "老司机"));
  settle(100);

  tapRow("我的资料");
  // An instance can outlive its display, so its existence is not enough; it also has to be
  // registered as a pop-up.
  EXPECT_TRUE(BasicInfoPanel::instance() && GamePopUpManager::isPopUp(BasicInfoPanel::instance().get()));
  closePanel(BasicInfoPanel::instance().get());

  tapRow("手机验证");
  EXPECT_TRUE(MyPhonePanel::instance() && GamePopUpManager::isPopUp(MyPhonePanel::instance().get()));
  closePanel(MyPhonePanel::instance().get());

  tapRow("我的帐户");
  EXPECT_EQ(shownId(), "ACCOUNT_SCREEN");
  // The tab itself shows the bottom bar, so this checks that the account screen takes it away.
  EXPECT_FALSE(mainUI()->bottomBar()->visible());
  showScreen(ScreenName::MY_SCREEN);

  tapRow("关于本APP");
  EXPECT_EQ(shownId(), "ABOUTAPP_SCREEN");
  showScreen(ScreenName::MY_SCREEN);

  tapRow("我的购物车");
  EXPECT_EQ(shownId(), "SHOPPING_CART_SCREEN");
  EXPECT_EQ(InteractiveModelLocator::getInstance().mallCartBack, 1);
  showScreen(ScreenName::MY_SCREEN);
  tapRow("收货地址");
  EXPECT_EQ(shownId(), "MY_FLOW_SCREEN");
  showScreen(ScreenName::MY_SCREEN);

  // The member's lists; the two favourites rows open the frame on their own tabs.
  struct Opened {
    const char* label;
    std::string_view screen;
    std::string_view tab;
  };
  // An empty tab means that the screen id alone is checked. The two favourites rows both arrive at
  // MY_CONCERN_SCREEN, so they can be told apart just by the active id of the frame's inner
  // navigator.
  for (const Opened& o : {Opened{"我的圈子", ScreenName::MY_CIRCLE_SCREEN, ""},
                          Opened{"关注的商品", ScreenName::MY_CONCERN_SCREEN, ScreenName::MY_CONCERNGOODS_SCREEN},
                          Opened{"我的好友", ScreenName::MY_FRIEND_SCREEN, ""},
                          Opened{"关注帖子", ScreenName::MY_CONCERN_SCREEN, ScreenName::MY_CONCERNPOST_SCREEN}}) {
    SCOPED_TRACE(o.label);
    tapRow(o.label);
    EXPECT_EQ(shownId(), o.screen);
    if (!o.tab.empty()) {
      auto* frame = dynamic_cast<TabTopScreen*>(mainUI()->navigator()->activeScreen().get());
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->navigator()->activeScreenID(), o.tab);
    }
    showScreen(ScreenName::MY_SCREEN);
  }
  tapRow("历史订单");
  EXPECT_EQ(shownId(), "HISTORY_ORDER_SCREEN");
  showScreen(ScreenName::MY_SCREEN);

  // The member's own posts are listed by the forum's thread list.
  tapRow("我的帖子");
  EXPECT_EQ(shownId(), "INTERACTIVE_LIST_SCREEN");
  // The thread list serves other callers as well, so the screen id alone does not prove which
  // listing was asked for; the shared value object tells it.
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->screenID, "MY_SCREEN");
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->title, "我的帖子");
}

TEST_F(MyScreenTest, ClearingTheCacheAsksAndOnlyOkEmptiesTheLocalStore) {
  ASSERT_NE(openMyTab(), nullptr);
  store().setRoleVO(member(5, "老司机"));
  // Seeds the login entry and the pass key, so that their absence at the end means removal and not
  // that they were missing all along.
  LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN,
                           Value::object({{"uid", "5"}}));
  ASSERT_TRUE(rt->credentials.write(Data::kPassKeyCredential, "k5"));
  auto& assets = AssetsManager::getInstance();

  tapRow("清除缓存");
  auto box = Alert::instance();
  ASSERT_TRUE(box && GamePopUpManager::isPopUp(box.get()));
  EXPECT_EQ(box->text(), assets.getLanguage("10000244"));
  ASSERT_NE(box->titleField(), nullptr);
  EXPECT_EQ(box->titleField()->text(), assets.getLanguage("10000243"));
  EXPECT_EQ(box->flags(), (Alert::Flags{"确定", "取消"}));
  // Cancel is tried before OK because OK removes the very entries that the cancel checks need to
  // find.
  trigger(*box->cancelButton());
  settle(500);
  EXPECT_FALSE(GamePopUpManager::isPopUp(box.get()));
  // The test does not write this entry itself, so it has to be there already once the app has
  // started.
  EXPECT_FALSE(stored(UIManager::FIRST_IN).isNullish());
  EXPECT_FALSE(stored(AppConfig::LOGIN).isNullish());
  EXPECT_TRUE(rt->credentials.secret(Data::kPassKeyCredential));

  tapRow("清除缓存");
  // The box is not fetched again: the second question has to come up in the same Alert object as
  // the first.
  ASSERT_TRUE(GamePopUpManager::isPopUp(box.get()));
  trigger(*box->okButton());
  settle(500);
  EXPECT_FALSE(GamePopUpManager::isPopUp(box.get()));
  // The next start shows the guide again; the member in memory stays logged in.
  EXPECT_TRUE(stored(UIManager::FIRST_IN).isNullish());
  EXPECT_TRUE(stored(AppConfig::LOGIN).isNullish());
  EXPECT_FALSE(rt->credentials.secret(Data::kPassKeyCredential));  // the saved login's key went with it
  ASSERT_NE(BottomTip::instance(), nullptr);
  EXPECT_EQ(BottomTip::instance()->label()->text(), assets.getLanguage("10000245"));
  EXPECT_NE(store().roleVO(), nullptr);
  EXPECT_TRUE(my()->isLogin());
}

TEST_F(MyScreenTest, TheBackKeyAsksWhetherToQuit) {
  ASSERT_NE(openMyTab(), nullptr);
  int asked = 0;
  // Counts the events by reference, so asked has to stay in scope while the listener may fire.
  auto listening = MvcEventDispatcher::getInstance(MvcEventDispatcher::APP_MAIN)
                       ->addEventListener("QUIT_ALERT", [&](platform::display::Event&) { ++asked; });
  pressBack();
  EXPECT_EQ(asked, 1);
  // The key press raises the question but does not navigate, so the tab stays active.
  EXPECT_EQ(shownId(), "MY_SCREEN");
}

TEST_F(MyScreenTest, RowsStandInPairsUnderTheirSectionTitles) {
  ASSERT_NE(openMyTab(), nullptr);
  auto r = [this](const char* label) { return my()->row(label); };
  const auto& titles = my()->sectionTitles();
  ASSERT_EQ(titles.size(), 4u);
  ASSERT_EQ(my()->rows().size(), 15u);
  // One row's height stands for all rows in the sums below. It must be above zero, or the expected
  // positions of separate lines would run together.
  const double rowHeight = r("我的帐户")->height();
  ASSERT_GT(rowHeight, 0);

  EXPECT_DOUBLE_EQ(my()->scroller()->height(), 1136 - 156);
  EXPECT_DOUBLE_EQ(my()->headbtn()->y(), 42);
  EXPECT_DOUBLE_EQ(my()->headtitlebtn()->y(), 190);
  EXPECT_DOUBLE_EQ(titles[2]->y(), 774);
  EXPECT_DOUBLE_EQ(titles[2]->x(), 20);

  struct Case {
    const char* label;
    double x, y, width;
  };
  // Rows begin 36 below the bottom of their title: a title at y 500 with height 30 puts the first
  // row at 566.
  const double social = titles[1]->y() + titles[1]->height() + 36;
  const double security = titles[3]->y() + titles[3]->height() + 36;
  // The full-width rows follow the phone row after a gap of 60. With security at 900 and rows 70
  // high, wide is 1030; each further row adds 70 + 14, so the cache row, two steps down, stands at
  // 1198.
  const double wide = security + rowHeight + 60;
  // Two columns of 290 fill the 640 viewport: 20 to 310, a gap of 20, then 330 to 620, leaving 20
  // on the right. A full-width row spans the same 20 to 620.
  const Case cases[] = {
      {"我的帐户", 20, 350, 290},
      {"我的资料", 330, 350, 290},
      {"我的帖子", 20, social, 290},
      {"我的圈子", 330, social, 290},
      {"关注帖子", 20, social + rowHeight + 14, 290},
      {"我的好友", 330, social + rowHeight + 14, 290},
      {"手机验证", 330, security, 290},
      {"去AppStore评个5星吧!", 20, wide, 600},
      {"清除缓存", 20, wide + 2 * (rowHeight + 14), 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_DOUBLE_EQ(r(c.label)->x(), c.x);
    EXPECT_DOUBLE_EQ(r(c.label)->y(), c.y);
    EXPECT_DOUBLE_EQ(r(c.label)->width(), c.width);
  }
  EXPECT_LT(r("历史订单")->y() + rowHeight, titles[3]->y()) << "a section's rows end above the next title";
}

}  // namespace
}  // namespace app::testing
