/*
 * Opens the account screen from the "my" tab by tapping its row, answers its requests by hand and
 * reads the labels and tables that result. Two navigators are nested: the main one shows the
 * account screen, whose own one shows the page of the selected tab, the balance at index 0 and the
 * cost record at index 1. A page lookup therefore works only after openAccount(), and values from
 * the server show only after the pending request is answered. The request counts run from the
 * start of a test, so the expected numbers grow as pages are shown again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MyTabFixture.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/module/my/AccountScreen.h"
#include "app/module/my/CostRecordScreen.h"
#include "app/module/my/MyKCoinScreen.h"
#include "platform/runtime/LocalTime.h"

namespace app::testing {
namespace {

// An entry time given in the device's local time, so the tests hold in any time zone.
long long localSeconds(int year, int month, int day, int hours, int minutes, int seconds) {
  platform::runtime::LocalTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hours = hours;
  t.minutes = minutes;
  t.seconds = seconds;
  // The "change_time" fields carry whole seconds, so the milliseconds are divided by 1000.
  return static_cast<long long>(t.toEpochMs() / 1000);
}

// A "account/logaccount" reply with `entries` points changes, the first at `firstTime`.
std::string record(int entries, int points, long long firstTime = 1393808707) {
  std::string log;
  for (int i = 0; i < entries; ++i) {
    if (i) log += ",";
    // Entry i lies i hours after the first, costs 10 * (i + 1) points and ends its order number
    // with i: entry 0 gives -10 and "K201403030", entry 2 gives -30 and "K201403032".
    log += R"({"change_time":)" + std::to_string(firstTime + 3600LL * i) + R"(,"pay_points":-)" +
           std::to_string(10 * (i + 1)) + R"(,"order_sn":"K20140303)" + std::to_string(i) +
           R"(","change_desc":"兑换精品"})";
  }
  // The total is passed in and not summed from the entries: record(3, 600) holds changes of 10 +
  // 20 + 30 = 60 points but reports 600, so the amount shown can only come from "points".
  return R"({"array":{"money":0,"points":)" + std::to_string(points) + R"(,"log":[)" + log + "]}}";
}

class AccountScreenTest : public MyTabFixture {
 protected:
  // Null while another screen is on show, because the cast fails.
  AccountScreen* account() const { return dynamic_cast<AccountScreen*>(mainUI()->navigator()->activeScreen().get()); }
  template <class Page>
  Page* page() const {
    // The cast also tells which tab is showing: asking for the page type of the other tab gives
    // null.
    auto* screen = account();
    return screen ? dynamic_cast<Page*>(screen->navigator()->activeScreen().get()) : nullptr;
  }
  void openAccount() {
    ASSERT_NE(toMyTab(), nullptr);
    tapRow("我的帐户");
    settle();
    ASSERT_EQ(shownId(), "ACCOUNT_SCREEN");
  }
  void selectTab(int index) {
    // Needs the account screen on show, as account() is null otherwise. Selecting goes through the
    // button group, so the tab's own change handling runs.
    account()->btnGroup()->setSelectedIndex(index);
    settle();
  }
  long count(const std::string& action) const {
    // Counts whole action names among the requests sent since the test began, not since the last
    // call.
    const auto sent = actions();
    return std::count(sent.begin(), sent.end(), action);
  }
  long pictureLoads(const std::string& name) const {
    const auto& sent = rt->http.requests();
    // Matches the file name anywhere in the address, so the server part does not matter.
    return std::count_if(sent.begin(), sent.end(),
                         [&](const auto& s) { return s.request.url.find(name) != std::string::npos; });
  }
  // The amount as the label shows it: the styled number, then "K币".
  static std::string amount(int value) {
    return "<font size='48' color='#FF6600'><b>" + std::to_string(value) + "</b></font>K币";
  }
  static void expectRightAligned(const platform::controls::Label& label) {
    // The right edge stays at 600 whatever the amount, so x has to follow the width: a shorter
    // text starts further right.
    EXPECT_DOUBLE_EQ(label.x() + label.width(), 640 - 40);
  }
};

TEST_F(AccountScreenTest, TheBalanceShowsTheStoredValueAtOnceAndTheReplyAfter) {
  ASSERT_NE(openMyTab(), nullptr);
  // Stored before the screen opens, so that 88 on the label can only come from the store, as no
  // reply has arrived yet.
  store().setMyaccount(88);
  openAccount();
  auto* balance = page<MyKCoinScreen>();
  ASSERT_NE(balance, nullptr) << "the first tab is selected when the screen is drawn";
  EXPECT_FALSE(mainUI()->bottomBar()->visible());
  EXPECT_EQ(balance->myconinLabe()->text(), amount(88));
  EXPECT_EQ(count("account/myaccount"), 1);

  ASSERT_TRUE(answer("account/myaccount", R"({"myaccount":250})"));
  settle(100);
  EXPECT_EQ(balance->myconinLabe()->text(), amount(250));
  expectRightAligned(*balance->myconinLabe());

  // Leaving empties the amount; coming back shows the stored balance before asking again.
  trigger(*account()->backButton());
  settle();
  EXPECT_EQ(shownId(), "MY_SCREEN");
  EXPECT_EQ(balance->myconinLabe()->text(), "");
  openAccount();
  // The same page object comes back, which is why the emptied label could be read through the old
  // pointer above.
  EXPECT_EQ(page<MyKCoinScreen>(), balance);
  // 250 rather than 88 shows that the first reply was also written to the store.
  EXPECT_EQ(balance->myconinLabe()->text(), amount(250));
  EXPECT_EQ(count("account/myaccount"), 2);
  // A reply without "myaccount" counts as a balance of 0; it does not leave the 250 standing.
  ASSERT_TRUE(answer("account/myaccount", R"({"ok":1})"));
  settle(100);
  EXPECT_EQ(balance->myconinLabe()->text(), amount(0));

  // The promotional pictures are asked for once, when the tab is built.
  for (const char* name : {"kcoinimg2.png", "kcoinimg3.png", "kcoinimg4.png"}) {
    SCOPED_TRACE(name);
    // Answers whatever is still pending before counting. The account has been opened twice by now,
    // so a load on each showing would count 2.
    for (auto id : rt->http.pendingIds()) rt->http.replyBytes(id, kPicture);
    settle(300);
    EXPECT_EQ(pictureLoads(name), 1);
  }

  // The back key leads home too.
  pressBack();
  EXPECT_EQ(shownId(), "MY_SCREEN");
}

TEST_F(AccountScreenTest, EachRecordEntryGetsOneTable) {
  openAccount();
  selectTab(1);
  auto* costs = page<CostRecordScreen>();
  ASSERT_NE(costs, nullptr);
  EXPECT_EQ(costs->myconinLabe()->text(), amount(0));
  EXPECT_EQ(count("account/logaccount"), 1);

  ASSERT_TRUE(answer("account/logaccount", record(3, 600)));
  ASSERT_EQ(costs->tables().size(), 3u);
  EXPECT_EQ(costs->myconinLabe()->text(), amount(600));
  settle(100);
  expectRightAligned(*costs->myconinLabe());

  // Every showing of the tab asks again; a shorter record leaves no table of the longer one.
  selectTab(0);
  selectTab(1);
  EXPECT_EQ(count("account/logaccount"), 2);
  ASSERT_TRUE(answer("account/logaccount", record(1, 10)));
  EXPECT_EQ(costs->tables().size(), 1u);
  EXPECT_EQ(costs->scroller()->numContent(), 4 + 1) << "the box, coin, caption, amount and one table";

  selectTab(0);
  selectTab(1);
  // Ten tables make the content far taller than the view: the last one starts at 190 + 392 * 9 =
  // 3718, while the view is 1136 - 154 = 982 high.
  ASSERT_TRUE(answer("account/logaccount", record(10, 550)));
  settle(100);
  const auto& tables = costs->tables();
  ASSERT_EQ(tables.size(), 10u);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(tables[i]->x(), 20);
    // Tables stand 392 apart, the first at 190 and the second at 582; a height of at most 372
    // leaves a gap of 20 or more.
    EXPECT_DOUBLE_EQ(tables[i]->y(), 190 + 392.0 * double(i));
    EXPECT_LE(tables[i]->height(), 392 - 20) << "tables do not overlap";
  }
  const auto& scroller = *costs->scroller();
  EXPECT_DOUBLE_EQ(scroller.height(), 1136 - 154);
  EXPECT_GE(scroller.maxVerticalScrollPosition() + scroller.height(), tables.back()->y() + tables.back()->height())
      << "the container scrolls down to the last table";

  // A record without entries changes nothing.
  selectTab(0);
  selectTab(1);
  // The reply says 0 points, yet the amount stays at 550: with an empty log the total is ignored
  // along with the entries.
  ASSERT_TRUE(answer("account/logaccount", R"({"array":{"money":0,"points":0,"log":[]}})"));
  EXPECT_EQ(costs->tables().size(), 10u);
  EXPECT_EQ(costs->myconinLabe()->text(), amount(550));
}

TEST_F(AccountScreenTest, EntryTimesShowInLocalTimeWithTwoDigitParts) {
  // Month, day, hour, minute and second are all below ten here, so each of them needs its leading
  // zero; the December time below needs none added except for its seconds.
  const long long early = localSeconds(2014, 3, 3, 9, 5, 7);
  EXPECT_EQ(CostRecordScreen::changeTimeText(early), "2014-03-03 09:05:07");
  EXPECT_EQ(CostRecordScreen::changeTimeText(localSeconds(2014, 12, 25, 23, 59, 0)), "2014-12-25 23:59:00");

  openAccount();
  selectTab(1);
  ASSERT_TRUE(answer("account/logaccount", record(1, 10, early)));
  auto* costs = page<CostRecordScreen>();
  ASSERT_EQ(costs->tables().size(), 1u);
  // The rows of a table come in a fixed order: time, order number, points change, description.
  const auto& rows = costs->tables()[0]->screenVector();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].content().asString(), "2014-03-03 09:05:07");
  EXPECT_EQ(rows[1].content().asString(), "K201403030");
  EXPECT_EQ(rows[2].content().asString(), "-10");
  EXPECT_EQ(rows[3].content().asString(), "兑换精品");
}

}  // namespace
}  // namespace app::testing
