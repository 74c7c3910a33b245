/*
 * Drives the web page panel with a fake web view and the virtual clock, from its size rule up to
 * the manager that hands out a shared panel. A show attaches the panel hidden and loads the page;
 * the finished load leads to the slide-in, and the view gets its area on the window after that.
 * Closing puts a snapshot in the view's place for the slide-out. The handlers given by make() and
 * record() write into one list, heard, which the tests compare for content and order.
 */
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/WebPageManager.h"
#include "app/core/StageManager.h"
#include "app/expand/UiFixture.h"
#include "app/expand/WebPagePanel.h"
#include "platform/display/classic/BitmapImage.h"

namespace app::testing {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;
using platform::testing::FakeWebView;

// Both sides of the 80 percent size must exceed a limit: the width 960, the height 640. 1200x2000
// gives exactly 960 and stays whole, 2000x800 gives exactly 640 and stays whole, while 1201x801
// gives 960.8 by 640.8 and shrinks, cut down to 960x640.
TEST(WebPagePanelSize, ShrinksOnlyWhereEightyPercentIsStillABigScreen) {
  struct Case {
    double stageWidth, stageHeight;
    WebPagePanel::Size size;
  };
  for (const auto& c : {Case{1080, 1920, {1080, 1920}}, Case{1536, 2048, {1228, 1638}},
                        Case{640, 1136, {640, 1136}}, Case{1200, 2000, {1200, 2000}},
                        Case{1201, 801, {960, 640}}, Case{2000, 800, {2000, 800}}}) {
    EXPECT_EQ(WebPagePanel::panelSizeFor(c.stageWidth, c.stageHeight), c.size) << c.stageWidth << "x" << c.stageHeight;
  }
}

class WebPagePanelTest : public UiFixture {
 protected:
  ~WebPagePanelTest() override {
    // The panel leaves the overlay while heard is still alive, since members are destroyed after
    // this body and the handlers write to it. It is null in the manager test, which does not call
    // make().
    if (panel) panel->removeFromParent();
    AppServices::resetForTests();
  }

  void make() {
    panel = WebPagePanel::create(
        display.overlay(), {}, {}, [this](runtime::ErrorEvent& e) { heard.push_back("error " + e.text()); }, {},
        [this] { heard.push_back("hidden"); });
  }
  WebPagePanel::LocationHandler record(const std::string& who) {
    return [this, who](runtime::LocationChangeEvent& e) { heard.push_back(who + " " + e.location()); };
  }
  // Gives the latest view, so tests keep a pointer to the current one before a step that may
  // replace it.
  FakeWebView& view() { return *rt.webViews.last(); }
  bool busy() { return InitLoading::instance() && InitLoading::instance()->visible(); }
  // True for an attached panel even while it is invisible, as during loading.
  bool onStage() { return panel->parent() == display.overlay().get(); }
  void tapCloseButton() {
    const auto at = panel->closeButton()->localToGlobal({40, 30});
    display.touchBegan(1, at.x, at.y);
    display.touchEnded(1, at.x, at.y);
  }

  std::shared_ptr<WebPagePanel> panel;
  std::vector<std::string> heard;
};

TEST_F(WebPagePanelTest, SlidesInAfterTheDelayOnceThePageHasLoadedAndSlidesOutAsASnapshot) {
  make();
  int completions = 0;
  panel->showPanel("https://club.example/login", 500, record("changed"), record("changing"),
                   [&](display::Event&) { ++completions; });
  EXPECT_TRUE(onStage());
  EXPECT_FALSE(panel->visible());
  EXPECT_TRUE(busy());
  EXPECT_DOUBLE_EQ(main->maskLayer()->alpha(), WebPagePanel::kShowMaskAlpha);
  EXPECT_EQ(view().loads(), (std::vector<std::string>{"https://club.example/login"}));
  EXPECT_EQ(view().viewPort(), (display::Rect{0, 80, 0, 0}));

  view().finishLoad();
  // Both handlers of the show hear the same change.
  EXPECT_EQ(heard, (std::vector<std::string>{"changed https://club.example/login",
                                             "changing https://club.example/login"}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(busy());
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(panel->pageLocation(), "https://club.example/login");

  // 450 is short of the 500 delay; 400 more makes 850, which covers the delay and the slide.
  advance(450);
  EXPECT_EQ(view().viewPort()->width, 0) << "still waiting out the delay";
  advance(400);
  EXPECT_EQ(view().viewPort(), (display::Rect{0, 80, 640, 1136 - 80}));
  EXPECT_TRUE(view().isShown());

  heard.clear();
  ASSERT_TRUE(view().navigate("https://club.example/next?kavloAppsid=k&uid=7"));
  EXPECT_EQ(heard, (std::vector<std::string>{"changed https://club.example/next?kavloAppsid=k&uid=7",
                                             "changing https://club.example/next?kavloAppsid=k&uid=7"}));
  EXPECT_EQ(completions, 2);

  heard.clear();
  auto* shown = &view();
  // Closing disposes of the view at once, so the snapshot has to fill its area of 640 by 1136 - 80
  // = 1056 while the panel moves. The hidden handler is called after the slide, not at the tap.
  tapCloseButton();
  EXPECT_TRUE(shown->isDisposed());
  EXPECT_TRUE(panel->snapshot()->visible());
  EXPECT_DOUBLE_EQ(panel->snapshot()->y(), 80);
  ASSERT_TRUE(panel->snapshot()->bitmapData());
  EXPECT_EQ(panel->snapshot()->bitmapData()->width(), 640);
  EXPECT_EQ(panel->snapshot()->bitmapData()->height(), 1056);
  EXPECT_FALSE(panel->closeButton()->visible());
  advance(150);
  EXPECT_GT(panel->x(), 0);
  EXPECT_TRUE(heard.empty());
  advance(200);
  EXPECT_FALSE(onStage());
  EXPECT_EQ(heard, (std::vector<std::string>{"hidden"}));
  EXPECT_EQ(panel->snapshot()->bitmapData(), nullptr);

  // The next show comes in from the right edge, and keeps the earlier completion handler.
  panel->showPanel("https://club.example/other");
  EXPECT_TRUE(panel->closeButton()->visible());
  view().finishLoad();
  EXPECT_EQ(completions, 3);
  EXPECT_DOUBLE_EQ(panel->x(), 640);
  advance(150);
  EXPECT_GT(panel->x(), 0);
  EXPECT_LT(panel->x(), 640);
  advance(200);
  EXPECT_DOUBLE_EQ(panel->x(), 0);
}

TEST_F(WebPagePanelTest, OnAFullScreenTabletThePanelRestsAtTheLeftUnderAFullWidthTitleBar) {
  // Surface and device sizes are set before make(), because the new panel already reports sizes
  // based on them. The panel size is the 80 percent result, 1228x1638, yet the page gets the full
  // width and 2048 - 80 = 1968 of height.
  display.setSurfaceSize(1536, 2048);
  rt.device().fullScreenWidth = 1536;
  rt.device().fullScreenHeight = 2048;
  make();
  EXPECT_EQ(panel->panelSize(), (WebPagePanel::Size{1228, 1638}));
  EXPECT_EQ(panel->extent(), (WebPagePanel::Size{1536, 2048}));
  EXPECT_DOUBLE_EQ(panel->restingX(), 0);
  EXPECT_DOUBLE_EQ(panel->closeButton()->x(), 1536 - WebPagePanel::CLOSE_BUTTON_WIDTH - 10);
  panel->showPanel("https://club.example/");
  view().finishLoad();
  advance(400);
  EXPECT_EQ(view().viewPort(), (display::Rect{0, 80, 1536, 1968}));
}

TEST_F(WebPagePanelTest, FailuresLeaveNoPanelStuck) {
  make();
  // A page that fails: the indicator goes, the error is told, the panel stays hidden.
  panel->showPanel("https://club.example/broken");
  view().failLoad("refused");
  EXPECT_FALSE(busy());
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(heard, (std::vector<std::string>{"error refused"}));
  auto* failed = &view();

  // The next show lets the failed view go; a hide before its page came up goes at once.
  heard.clear();
  panel->showPanel("https://club.example/slow");
  EXPECT_TRUE(failed->isDisposed());
  panel->hidePanel();
  EXPECT_FALSE(onStage());
  EXPECT_FALSE(busy());
  EXPECT_EQ(heard, (std::vector<std::string>{"hidden"}));
  EXPECT_TRUE(view().isDisposed());

  // A view that cannot be laid over the window after the slide-in: the panel goes.
  heard.clear();
  panel->showPanel("https://club.example/");
  // Set before the load finishes, because the view is shown after the slide-in. The failure
  // reaches heard as hidden alone, with no error entry.
  view().setShowFails(true);
  view().finishLoad();
  advance(400);
  EXPECT_FALSE(onStage());
  EXPECT_EQ(heard, (std::vector<std::string>{"hidden"}));
}

TEST_F(WebPagePanelTest, TheManagerMakesOnePanelOnTheOverlayAndLogsLoadErrors) {
  auto& manager = WebPageManager::getInstance();
  ASSERT_TRUE(manager.webPagePanel());
  const auto* first = manager.webPagePanel().get();
  // getInstance() above already made the one manager, so a direct construction must throw.
  EXPECT_THROW(WebPageManager(), std::logic_error);
  std::vector<std::string> seen;
  manager.showWebPagePanel("https://club.example/a", 0,
                           [&](runtime::LocationChangeEvent& e) { seen.push_back(e.location()); });
  EXPECT_EQ(manager.webPagePanel()->parent(), display.overlay().get());
  view().finishLoad();
  EXPECT_EQ(seen, (std::vector<std::string>{"https://club.example/a"}));
  // Shown again without hiding first: the same panel object takes the new page.
  manager.showWebPagePanel("https://club.example/b");
  EXPECT_EQ(manager.webPagePanel().get(), first);
  view().failLoad("gone", 7);
  EXPECT_TRUE(logged("[WebPageManager] ErrorEvent gone 7"));
}

}  // namespace
}  // namespace app::testing
