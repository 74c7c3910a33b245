/*
 * Starts the whole app on fakes and checks what a member meets first: the welcome guide, or the
 * main UI with its bottom bar. A stored first-in flag decides between them, and leaving the guide
 * writes it, so a test for a returning member stores the flag before startApp lets the network
 * probe answer. Touches and page jumps run on the test's own clock and need time to settle before
 * their effect is checked.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/module/main/BottomBar.h"
#include "app/themes/MyTheme.h"

using app::AppConfig;
using app::UIManager;
using platform::runtime::Value;

namespace {

class MainShellTest : public app::testing::ShellFixture {
 protected:
  // Reads the same four key parts that setFirstIn writes; a nullish result means that no flag was
  // stored.
  static Value firstIn() {
    return app::LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, UIManager::FIRST_IN);
  }
  // The guide's entry area: the lower middle of the screen.
  void tapEntry() { tap(320, 1136 - 100); }
};

TEST_F(MainShellTest, RootMediatorMakesTheThemeAndTheProbeDecidesTheFirstScreen) {
  auto main = startApp();
  ASSERT_NE(main, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<app::MyTheme>(main->theme), nullptr);
  EXPECT_TRUE(app::NetCheckManager::getInstance().started());
  ASSERT_NE(guide(), nullptr);
  EXPECT_EQ(guide()->parent(), main->uiLayer().get());
  // The main UI waits, hidden, above the guide.
  ASSERT_NE(mainUI(), nullptr);
  EXPECT_FALSE(mainUI()->visible());
  // Later children are drawn over earlier ones, so the greater index puts the main UI on top.
  EXPECT_GT(main->uiLayer()->getChildIndex(mainUI()), main->uiLayer()->getChildIndex(guide()));
}

TEST_F(MainShellTest, GuideEntersOnlyOnceTheFifthPageWasInView) {
  startApp();
  auto* welcome = guide();
  ASSERT_NE(welcome, nullptr);
  tapEntry();
  EXPECT_EQ(guide(), welcome) << "the fifth page was never in view";
  EXPECT_TRUE(firstIn().isNullish());

  // Page indices start at 0, so 4 is the fifth page.
  welcome->guideList()->scrollToPageIndex(4, 0, 0);
  settle(200);
  EXPECT_TRUE(welcome->mainButton()->visible());
  // Back to the first page: the entry stays active.
  welcome->guideList()->scrollToPageIndex(0, 0, 0);
  settle(200);
  tap(30, 30);
  EXPECT_EQ(guide(), welcome) << "only the lower middle enters";
  tapEntry();
  EXPECT_EQ(guide(), nullptr);
  EXPECT_EQ(firstIn(), Value(true));
  ASSERT_NE(mainUI(), nullptr);
  EXPECT_TRUE(mainUI()->visible());
}

TEST_F(MainShellTest, GuideSwipeSettlesOnWholePagesWithoutPassingTheEnds) {
  startApp();
  auto list = guide()->guideList();
  // A swipe right on the first page stays there; a long swipe left moves one page.
  auto swipe = [&](double fromX, double toX) {
    // Spreads the finger's way over 18 moves of 16 ms: 560 pixels in 288 ms, about 31 a step, so
    // that the list sees a drag and not a jump. The two seconds afterwards let it come to rest on
    // a page.
    stage()->touchBegan(1, fromX, 500, rt->scheduler.now());
    for (int i = 1; i <= 18; ++i) {
      rt->advance(16);
      stage()->touchMoved(1, fromX + (toX - fromX) * i / 18, 500, rt->scheduler.now());
    }
    stage()->touchEnded(1, toX, 500, rt->scheduler.now());
    settle(2000);
  };
  swipe(40, 600);
  EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 0);
  swipe(600, 40);
  EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 640);
  // From the second page only three of these five swipes have a page to go to; the other two must
  // leave the list at 4 * 640 = 2560.
  for (int i = 0; i < 5; ++i) swipe(600, 40);
  EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 4 * 640);
  // The page in view fills the screen.
  auto page = list->itemRendererAt(4);
  ASSERT_NE(page, nullptr);
  EXPECT_DOUBLE_EQ(page->localToGlobal({0, 0}).x, 0);
  EXPECT_DOUBLE_EQ(page->width(), 640);
  EXPECT_TRUE(guide()->mainButton()->visible());
}

TEST_F(MainShellTest, FailedFirstInWriteStillEntersAndTheGuideComesBack) {
  startApp();
  guide()->guideList()->scrollToPageIndex(4, 0, 0);
  settle(200);
  // Switched on just before the tap, so that storing the flag is what fails. The member gets in
  // all the same, but the next start finds no flag.
  rt->localStore.failWrites = true;
  tapEntry();
  EXPECT_EQ(guide(), nullptr);
  EXPECT_TRUE(mainUI()->visible());
  EXPECT_TRUE(firstIn().isNullish());
}

TEST_F(MainShellTest, LaterStartSkipsTheGuide) {
  // The order matters: the flag has to be stored before the probe's answer in startApp lets the
  // first screen be chosen.
  run();
  setFirstIn();
  startApp();
  EXPECT_EQ(guide(), nullptr);
  ASSERT_NE(mainUI(), nullptr);
  EXPECT_TRUE(mainUI()->visible());
}

TEST_F(MainShellTest, BottomBarHasFourIconTabsNoneSelectedAndShowsTheTappedTab) {
  run();
  setFirstIn();
  startApp();
  auto& bar = mainUI()->bottomBar();
  ASSERT_NE(bar, nullptr);
  auto tabs = bar->tabBar();
  const std::vector<std::string> ids{"NEWS_HOME_SCREEN", "INTERACTIVE_SCREEN", "APPLICATION_SCREEN", "MY_SCREEN"};
  ASSERT_EQ(tabs->dataProvider().size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(tabs->dataProvider()[i].get("data").toString(), ids[i]);
    EXPECT_EQ(tabs->dataProvider()[i].get("label").toString(), "");
    EXPECT_TRUE(tabs->dataProvider()[i].has("defaultIcon")) << ids[i];
  }
  // An index of -1 means no selection, so choosing 3 below is a real change.
  EXPECT_EQ(tabs->selectedIndex(), -1);
  EXPECT_DOUBLE_EQ(bar->y(), 1136 - app::BottomBar::kHeight);

  tabs->setSelectedIndex(3);
  settle();
  // The "my" tab's top screen is registered at start.
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), "MY_SCREEN");
  // Drops whatever the first selection left in the lines, so that anything found afterwards comes
  // from selecting the same index again.
  lines.clear();
  tabs->setSelectedIndex(3);
  settle();
  EXPECT_TRUE(lines.empty()) << "a tap on the selected tab does nothing";
}

TEST_F(MainShellTest, ShowScreenIgnoresEmptyIdsAndHidesTheBar) {
  run();
  setFirstIn();
  startApp();
  lines.clear();
  mainUI()->showScreen("", Value::null());
  EXPECT_TRUE(lines.empty());
  UIManager::getInstance().setBottomBarVisible(false);
  EXPECT_FALSE(mainUI()->bottomBar()->visible());
  UIManager::getInstance().setBottomBarVisible(true);
  EXPECT_TRUE(mainUI()->bottomBar()->visible());
}

}  // namespace
