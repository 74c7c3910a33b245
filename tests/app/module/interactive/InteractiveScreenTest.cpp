/*
 * Drives the interactive tab in the running app and checks which outer tab, frame, inner page and
 * search button come out. A hand-off writes backIndex for the outer tab and backIndex1 for the
 * inner one into the shared record, and showing the screen reads them. Taps move the selection on
 * screen but leave the record as it was. Tests of a hand-off therefore go to another screen, edit
 * the record and come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InteractiveFixture.h"
#include "app/enum/ScreenName.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/DriveBBSScreen.h"
#include "app/module/interactive/DriverActiveScreen.h"
#include "app/module/interactive/DriverForumScreen.h"
#include "app/module/interactive/DriverGroupScreen.h"
#include "app/module/interactive/MallScreen.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class InteractiveScreenTest : public InteractiveFixture {
 protected:
  bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

TEST_F(InteractiveScreenTest, TheBottomBarOpensTheForumOnHotPostsWithTheSearchButton) {
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(shownId(), "INTERACTIVE_SCREEN");
  EXPECT_EQ(frameId(), "INTERACTIVE_DRIVERBBS_SCREEN");
  EXPECT_NE(dynamic_cast<DriveBBSScreen*>(frame()), nullptr);
  EXPECT_EQ(pageId(), "INTERACTIVE_DRIVERBBS_HOT_SCREEN");
  EXPECT_TRUE(searchShown());
  EXPECT_TRUE(mainUI()->bottomBar()->visible());

  // Four picture tabs a quarter of the viewport wide, styled and without text.
  const std::vector<std::string> styles{"HEADER_DRIVERBBS", "HEADER_DRIVERGROUP", "HEADER_MALL", "HEADER_DRVERACTIVE"};
  // The size is asserted, not just expected, because the loop indexes the buttons by position and
  // must not run past a shorter row.
  ASSERT_EQ(screen->buttons().size(), styles.size());
  for (size_t i = 0; i < styles.size(); ++i) {
    const auto& button = *screen->buttons()[i];
    EXPECT_EQ(button.styleName(), styles[i]) << i;
    EXPECT_EQ(button.label(), "") << i;
    // The viewport is 640 wide, so four tabs take 160 each and start at 0, 160, 320 and 480.
    EXPECT_DOUBLE_EQ(button.width(), 160) << i;
    EXPECT_DOUBLE_EQ(button.x(), 160.0 * double(i)) << i;
  }
  // The inner row: the forum's three labelled tabs, a third of the viewport each.
  const std::vector<std::string> labels{"精选热贴", "论坛版块", "热门分类"};
  ASSERT_EQ(frame()->buttons().size(), labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(frame()->buttons()[i]->label(), labels[i]);
    EXPECT_EQ(frame()->buttons()[i]->styleName(), "TAB_BTN");
    // A third of 640 has no exact binary value, hence the tolerance here where the outer tabs are
    // compared directly.
    EXPECT_NEAR(frame()->buttons()[i]->width(), 640.0 / 3, 1e-9);
  }
  // The header holds the title picture and the search button, and no title text.
  EXPECT_EQ(screen->topHeader()->title(), "");
  ASSERT_EQ(screen->topHeader()->leftItems().size(), 1u);
  EXPECT_EQ(screen->topHeader()->leftItems()[0]->name(), "activityTitle");
  ASSERT_EQ(screen->topHeader()->rightItems().size(), 1u);
  EXPECT_EQ(screen->topHeader()->rightItems()[0], screen->searchButton());
}

// Which frame and page each pair of indexes opens, and whether the search button shows.
TEST_F(InteractiveScreenTest, TheRecordsIndexesChooseTheFrameAndPageOnEveryShow) {
  // The expected inner tab is listed apart from backIndex1 because the two differ when the frame
  // has no such tab or falls back: 3/2 selects inner tab 0.
  struct Case {
    int backIndex;
    int backIndex1;
    std::string frame;
    int inner;  // the inner tab selected
    std::string page;
    bool search;
  };
  const std::vector<Case> cases{
      {0, 0, "INTERACTIVE_DRIVERBBS_SCREEN", 0, "INTERACTIVE_DRIVERBBS_HOT_SCREEN", true},
      {0, 1, "INTERACTIVE_DRIVERBBS_SCREEN", 1, "DRIVERBBS_FORUM_SCREEN", true},
      {0, 2, "INTERACTIVE_DRIVERBBS_SCREEN", 2, "HOT_CLASS_SCREEN", true},
      {1, 0, "INTERACTIVE_DRIVERGROUP_SCREEN", 0, "DRIVER_GROUP_HOT_SCREEN", false},
      {1, 1, "INTERACTIVE_DRIVERGROUP_SCREEN", 1, "DRIVERBBS_FORUM_SCREEN", false},
      // A hot category of the forum left 2 behind: the two-tab frame takes its first tab.
      {1, 2, "INTERACTIVE_DRIVERGROUP_SCREEN", 0, "DRIVER_GROUP_HOT_SCREEN", false},
      {3, 0, "INTERACTIVE_DRIVERACTIVE_SCREEN", 0, "DRIVER_ACTIVITY_LATEST_SCREEN", false},
      {3, 2, "INTERACTIVE_DRIVERACTIVE_SCREEN", 0, "DRIVER_ACTIVITY_LATEST_SCREEN", false},
  };
  startOnNewsHome();
  for (const Case& c : cases) {
    // Leaving first makes the next showScreen a real show. The indexes are changed while the tab
    // is away, as a hand-off from another screen does it.
    showScreen(ScreenName::MY_SCREEN);
    record().backIndex = c.backIndex;
    record().backIndex1 = c.backIndex1;
    showScreen(ScreenName::INTERACTIVE_SCREEN);
    answerPages();
    const std::string name = std::to_string(c.backIndex) + "/" + std::to_string(c.backIndex1);
    ASSERT_NE(interactive(), nullptr) << name;
    EXPECT_EQ(outerSelected(), c.backIndex) << name;
    EXPECT_EQ(frameId(), c.frame) << name;
    EXPECT_EQ(innerSelected(), c.inner) << name;
    EXPECT_EQ(pageId(), c.page) << name;
    EXPECT_EQ(searchShown(), c.search) << name;
    // Showing the tab reads the record and writes nothing back.
    EXPECT_EQ(record().backIndex, c.backIndex) << name;
    // For 1/2 the frame falls back to inner tab 0, yet the record must still hold 2. The fallback
    // belongs to the display and is not stored.
    EXPECT_EQ(record().backIndex1, c.backIndex1) << name;
  }
}

TEST_F(InteractiveScreenTest, TheGroupCategoriesGetTheGroupTreeAndTheirOwnBoardPicker) {
  startOnNewsHome();
  record().backIndex = 0;
  // The inner index stays 1 in the record when the groups tab is tapped below, so both frames open
  // on their second tab and no inner tap is needed.
  record().backIndex1 = 1;
  tapInteractiveTab();
  // Both frames use the same screen class for their second tab, so the type alone cannot tell them
  // apart. The pointer is kept to show that the groups get an instance of their own, with status 3
  // in its data where the forum's has none.
  auto* forumPicker = frame()->navigator()->activeScreen().get();
  ASSERT_NE(dynamic_cast<DriverForumScreen*>(forumPicker), nullptr);
  EXPECT_TRUE(dynamic_cast<DriverForumScreen*>(forumPicker)->data().isNull());

  tapTab(*interactive(), 1);
  ASSERT_NE(dynamic_cast<DriverGroupScreen*>(frame()), nullptr);
  auto* groupPicker = dynamic_cast<DriverForumScreen*>(frame()->navigator()->activeScreen().get());
  ASSERT_NE(groupPicker, nullptr);
  EXPECT_NE(groupPicker, forumPicker);
  EXPECT_EQ(groupPicker->data().get("status").toNumber(), 3);
}

TEST_F(InteractiveScreenTest, OnlyTheForumTabShowsTheSearchButtonAndTapsLeaveTheRecordAlone) {
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  // This order reaches the forum once from tab 3 and once from tab 2, and ends there, so the frame
  // tapped after the loop is the forum's with its third tab.
  for (int tab : {1, 3, 0, 2, 0}) {
    tapTab(*screen, tab);
    EXPECT_EQ(outerSelected(), tab);
    EXPECT_EQ(searchShown(), tab == 0) << tab;
  }
  tapTab(*frame(), 2);
  EXPECT_EQ(pageId(), "HOT_CLASS_SCREEN");
  EXPECT_EQ(record().backIndex, 0);
  EXPECT_EQ(record().backIndex1, 0);
}

TEST_F(InteractiveScreenTest, TheMallTabShowsTheMallFrameWithoutTheSearchButton) {
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  tapTab(*screen, 2);
  EXPECT_EQ(outerSelected(), 2);
  EXPECT_FALSE(searchShown());
  EXPECT_NE(dynamic_cast<MallScreen*>(frame()), nullptr);
  EXPECT_EQ(pageId(), "MALL_HOT_COMMODITY_SCREEN");
  // Opening on the mall from a hand-off behaves the same.
  showScreen(ScreenName::MY_SCREEN);
  // Only the outer index is written. The inner one is still 0 because the earlier taps did not
  // touch the record.
  record().backIndex = 2;
  showScreen(ScreenName::INTERACTIVE_SCREEN);
  answerPages();
  EXPECT_EQ(outerSelected(), 2);
  EXPECT_FALSE(searchShown());
  EXPECT_EQ(frameId(), "INTERACTIVE_MALL_SCREEN");
}

TEST_F(InteractiveScreenTest, DataPassedWithTheScreenIsReplacedByTheRecord) {
  startOnNewsHome();
  record().backIndex = 0;
  record().backIndex1 = 2;
  // The passed data asks for 1/1, the groups' second tab, while the record says 0/2. The two lead
  // to different frames and pages, so the result shows which source was used.
  showScreen(ScreenName::INTERACTIVE_SCREEN, Value::object({{"backIndex", 1}, {"backIndex1", 1}}));
  ASSERT_NE(interactive(), nullptr);
  // Compares pointers, so the screen must hold the shared record itself and not an equal copy.
  EXPECT_EQ(interactive()->data().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
  EXPECT_EQ(frameId(), "INTERACTIVE_DRIVERBBS_SCREEN");
  EXPECT_EQ(pageId(), "HOT_CLASS_SCREEN");

  showScreen(ScreenName::MY_SCREEN);
  // A plain number has to be replaced just as an object is. Had it been taken for an index, outer
  // tab 1 would be selected instead of 0.
  showScreen(ScreenName::INTERACTIVE_SCREEN, Value(1));
  EXPECT_EQ(interactive()->data().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
  EXPECT_EQ(outerSelected(), 0);
}

TEST_F(InteractiveScreenTest, ReturningReselectsFromTheRecordEvenWhenTheSameFrameStays) {
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  tapTab(*frame(), 1);
  ASSERT_EQ(pageId(), "DRIVERBBS_FORUM_SCREEN");

  // A hand-off from elsewhere moves the inner index while the forum frame stays selected.
  showScreen(ScreenName::MY_SCREEN);
  // The outer index stays 0, so the selected frame does not change on return. The inner tab must
  // be selected again all the same, or the page would stay on the boards picked by the tap.
  record().backIndex1 = 2;
  showScreen(ScreenName::INTERACTIVE_SCREEN);
  answerPages();
  EXPECT_EQ(frameId(), "INTERACTIVE_DRIVERBBS_SCREEN");
  EXPECT_EQ(pageId(), "HOT_CLASS_SCREEN");

  // A member who left on the groups and went by the news home comes back to forum, hot posts.
  tapTab(*screen, 1);
  ASSERT_EQ(frameId(), "INTERACTIVE_DRIVERGROUP_SCREEN");
  mainUI()->bottomBar()->tabBar()->setSelectedIndex(0);
  settle();
  ASSERT_EQ(shownId(), "NEWS_HOME_SCREEN");
  // The hand-off above left 2 here. Going to the news home by the bottom bar has to bring it to 0,
  // otherwise the next visit would open the hot categories.
  EXPECT_EQ(record().backIndex1, 0);
  tapInteractiveTab();
  EXPECT_EQ(frameId(), "INTERACTIVE_DRIVERBBS_SCREEN");
  EXPECT_EQ(pageId(), "INTERACTIVE_DRIVERBBS_HOT_SCREEN");
  EXPECT_TRUE(searchShown());
}

TEST_F(InteractiveScreenTest, TheBackKeyAsksToQuitAsOnEveryTabRoot) {
  startOnNewsHome();
  ASSERT_NE(tapInteractiveTab(), nullptr);
  int asked = 0;
  // Counts the events instead of setting a flag, so a key press handled twice would show up as 2.
  auto listening = MvcEventDispatcher::getInstance(MvcEventDispatcher::APP_MAIN)
                       ->addEventListener("QUIT_ALERT", [&](platform::display::Event&) { ++asked; });
  pressBack();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shownId(), "INTERACTIVE_SCREEN");
}

}  // namespace
}  // namespace app::testing
