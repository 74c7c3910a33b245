/*
 * Drives the real group frame and checks how it reads and rewrites the shared hand-off record: the
 * tab a show selects, the group its requests name and the screen its back button leads to. Each
 * test fills the record, shows the frame by its screen id, answers the request the active page has
 * sent, and then reads the frame, the record and the last request bodies. A reply can be given
 * once the page that asks for it has been shown, and a thread row can be selected after that reply
 * has settled.
 */
#include <gtest/gtest.h>

#include <string>

#include "GroupsFixture.h"
#include "app/expand/TopHeader.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"

namespace app::testing {
namespace {

class DriverGroupContentScreenTest : public GroupsFixture {
 protected:
  // Both helpers dereference groupFrame(), which is null while another screen is active, so call
  // them with the frame shown.
  int selectedTab() const { return groupFrame()->btnGroup()->selectedIndex(); }
  std::string pageShown() const { return groupFrame()->navigator()->activeScreenID(); }
};

TEST_F(DriverGroupContentScreenTest, EachShowSelectsTheRecordsTabClampedToTheTabsThereAre) {
  struct Case {
    int backIndex;
    int tab;
    std::string_view page;
  };
  // Values outside 0 to 2 fall back to the first tab, not to the nearest one: 7 gives tab 0, not
  // tab 2.
  const Case cases[] = {{0, 0, ScreenName::DRIVER_GROUP_DETAIL_SCREEN},
                        {1, 1, ScreenName::DRIVER_GROUP_DISCUSS_SCREEN},
                        {2, 2, ScreenName::DRIVER_GROUP_MEMBER_SCREEN},
                        // Left by an activity sign-up, or by no writer at all.
                        {3, 0, ScreenName::DRIVER_GROUP_DETAIL_SCREEN},
                        {-1, 0, ScreenName::DRIVER_GROUP_DETAIL_SCREEN},
                        {7, 0, ScreenName::DRIVER_GROUP_DETAIL_SCREEN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backIndex);
    // openGroup passes through the news home when the frame is still up, so each case is a new
    // show that reads the record again.
    ASSERT_NE(openGroup(501, "上海S7车友圈", c.backIndex), nullptr);
    EXPECT_EQ(selectedTab(), c.tab);
    EXPECT_EQ(pageShown(), c.page);
    EXPECT_EQ(groupFrame()->topHeader()->title(), "上海S7车友圈");
  }
  // A member's tab tap changes the page, not the record.
  openGroup(501, "上海S7车友圈", 0);
  tapTab(2);
  EXPECT_EQ(pageShown(), ScreenName::DRIVER_GROUP_MEMBER_SCREEN);
  EXPECT_EQ(record().backIndex, 0);
  // A group without a name still has a title.
  openGroup(9, "");
  EXPECT_EQ(groupFrame()->topHeader()->title(), "圈子详情");
}

TEST_F(DriverGroupContentScreenTest, TheGroupIdSurvivesAThreadDetailAndItsReturn) {
  openGroup(501, "上海S7车友圈", 1);
  ASSERT_EQ(pageShown(), ScreenName::DRIVER_GROUP_DISCUSS_SCREEN);
  const Value asked = lastBodyOf("community/listthread");
  EXPECT_EQ(asked.get("fid").toNumber(), 501);
  EXPECT_EQ(asked.get("page").toNumber(), 1);
  // The plain list is asked for by leaving these keys out, so the check is for their presence and
  // not for a zero or empty value.
  EXPECT_FALSE(asked.has("orderpost") || asked.has("isdigest") || asked.has("authorid"));
  ASSERT_TRUE(answer("community/listthread",
                     Value::object({{"array", Value::array({thread(9624, "周六滴水湖自驾集合"), thread(9623, "冬季胎推荐")})}})
                         .stringify()));
  settle(1000);
  auto* discuss = page<DriverGroupDiscussScreen>();
  ASSERT_NE(discuss, nullptr);
  ASSERT_EQ(discuss->list()->collection()->length(), 2);

  // Index 1 is the second row, thread 9623, so a handler that took the first row would be noticed
  // below.
  discuss->list()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
  // The detail screen gets no data of its own; the thread and the way back (screen id and tab)
  // travel in the record.
  EXPECT_TRUE(shownData().isNullish());
  EXPECT_EQ(record().tid, 9623);
  EXPECT_EQ(record().screenID, ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  EXPECT_EQ(record().backIndex, 1);

  // The detail moves the record to the thread's board and comes back as its back button does.
  record().fid = 111;
  record().title = "S7用车心得";
  // Passing the record as data is what sets this return apart from openGroup, which shows the
  // frame with null.
  showScreen(record().screenID, Value(InteractiveModelLocator::getInstance().interactiveVO));
  ASSERT_NE(groupFrame(), nullptr);
  // The frame restores its own group over the board's values: fid 111 becomes 501 again, and the
  // title follows.
  EXPECT_EQ(record().fid, 501);
  EXPECT_EQ(groupFrame()->topHeader()->title(), "上海S7车友圈");
  EXPECT_EQ(pageShown(), ScreenName::DRIVER_GROUP_DISCUSS_SCREEN);
  EXPECT_EQ(lastBodyOf("community/listthread").get("fid").toNumber(), 501);
  EXPECT_EQ(lastBodyOf("community/listthread").get("page").toNumber(), 1);
  tapTab(0);
  EXPECT_EQ(lastBodyOf("community/viewgroup").get("fid").toNumber(), 501);

  // The group-category picker hands over with the record too, yet it is an opening: its group counts.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  // The data shown next is the same record object as on the return above, so the data alone cannot
  // tell the two cases apart. Here 502 has to replace the 501 kept by the frame.
  record().setData(std::string(ScreenName::INTERACTIVE_SCREEN), "成都自驾圈(共86帖)", 502, 1, 1, 0);
  showScreen(ScreenName::DRIVER_GROUP_CONTENT_SCREEN, Value(InteractiveModelLocator::getInstance().interactiveVO));
  EXPECT_EQ(groupFrame()->groupFid(), 502);
  EXPECT_EQ(lastBodyOf("community/listthread").get("fid").toNumber(), 502);
}

TEST_F(DriverGroupContentScreenTest, BackLeadsToTheOpenersScreen) {
  struct Case {
    int driverGroupBack;
    std::string_view target;
  };
  for (const Case& c : {Case{0, ScreenName::INTERACTIVE_SCREEN}, Case{1, ScreenName::MY_CIRCLE_SCREEN}}) {
    SCOPED_TRACE(c.driverGroupBack);
    InteractiveModelLocator::getInstance().driverGroupBack = c.driverGroupBack;
    // Opening on tab 2 makes the later move to tab 1 a real change of page.
    openGroup(512, "改装爱好者", 2);
    // Through a thread of the discussion and back first: the way back stays the opener's.
    tapTab(1);
    ASSERT_TRUE(answer("community/listthread", Value::object({{"array", Value::array({thread(9520, "轮毂")})}}).stringify()));
    settle(1000);
    page<DriverGroupDiscussScreen>()->list()->setSelectedIndex(0);
    settle();
    showScreen(record().screenID, Value(InteractiveModelLocator::getInstance().interactiveVO));
    ASSERT_NE(groupFrame(), nullptr);
    // The discussion asks for its threads again on the return and gets no answer here, so the busy
    // mask would take the tap on the back button.
    waitOutBusyMask();
    auto& back = *groupFrame()->backBtn();
    const auto centre = back.localToGlobal({back.width() / 2, back.height() / 2});
    tap(centre.x, centre.y);
    settle();
    EXPECT_EQ(shownId(), c.target);
    // The two targets are shown differently: the interactive screen receives the record as data
    // with backIndex at 1, the other one receives nothing.
    if (c.driverGroupBack == 0) {
      EXPECT_EQ(record().backIndex, 1);
      EXPECT_EQ(shownData().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
    } else {
      EXPECT_TRUE(shownData().isNullish());
    }
  }
}

}  // namespace
}  // namespace app::testing
