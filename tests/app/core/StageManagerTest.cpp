/*
 * Drives StageManager through a whole run on a fake runtime: start, first screen, pause and
 * resume, and the differences between systems and between the app and web modes. A start attaches
 * the display and puts a picture at the bottom of the native stage; the root follows one turn
 * later, and the network probe's report then takes the picture away. Tests that need a certain
 * device or a listener set it up through run() before start(). Those that start twice reset the
 * app's single instances first, then the runtime, and only then run again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "StartFixture.h"
#include "app/KavloAppMainAndroid.h"
#include "app/core/AppServices.h"
#include "app/core/Main.h"
#include "platform/display/Display.h"
#include "platform/runtime/NativeApplication.h"

using app::AppServices;
using app::Data;
using app::Main;
using app::StageManager;
using platform::display::Rect;
using platform::runtime::NativeApplication;

namespace {

class StageManagerTest : public app::testing::StartFixture {
 protected:
  // Needs the runtime, so call it after run(), and before the events to be counted. The
  // subscription is kept in the fixture so that it outlasts this call.
  int countFirstScreen() {
    listening_.push_back(rt->application.addEventListener(NativeApplication::FIRST_SCREEN, [this](auto&) { ++firstScreens; }));
    return firstScreens;
  }
  int firstScreens = 0;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(StageManagerTest, StartEndsWhenTheRootIsMade) {
  run();
  countFirstScreen();
  auto& manager = start();
  auto* display = manager.displayFramework();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(rt->host.attached(), display);
  // The root comes a turn later; until then nothing renders and the start waits.
  EXPECT_EQ(display->root(), nullptr);
  EXPECT_FALSE(display->isStarted());

  rt->advance(1);
  auto main = std::dynamic_pointer_cast<Main>(display->root());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->stage(), display->stage().get());
  ASSERT_NE(main->uiLayer(), nullptr);
  EXPECT_TRUE(display->isStarted());
  // The picture stays under the interface until the network probe decides the first screen.
  EXPECT_EQ(firstScreens, 0);
  EXPECT_EQ(manager.stage()->getChildAt(0), manager.startBg());
  // The probe's report, not the making of the root, ends the start: it sends FIRST_SCREEN and
  // removes the picture.
  rt->probe.answer(true);
  EXPECT_EQ(firstScreens, 1);
  EXPECT_EQ(manager.startBg(), nullptr);
}

TEST_F(StageManagerTest, StartPictureCoversTheFullScreenAtTheBottomOfTheNativeStage) {
  auto device = phone();
  device.fullScreenWidth = 720;
  device.fullScreenHeight = 1280;
  device.visibleBounds = {0, 0, 720, 1232};
  run(device);
  rt->images.setSize(640, 1136);
  auto& manager = start();
  auto* picture = manager.startBg();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(manager.stage()->getChildIndex(picture), 0);
  // The picture takes the full 720 x 1280, neither the visible height of 1232 nor the image's own
  // 640 x 1136.
  EXPECT_DOUBLE_EQ(picture->width(), 720);
  EXPECT_DOUBLE_EQ(picture->height(), 1280);
}

TEST_F(StageManagerTest, WebRunSizesThePictureToTheStageAndUsesFixedDensity) {
  auto device = phone();
  device.dpi = 480;
  run(device);
  rt->host.setSurfaceSize(500, 900);
  auto& manager = start("web");
  // The web run ignores the device's 480 dpi, which the app run below does use.
  EXPECT_DOUBLE_EQ(manager.screenDensity(), 163);
  EXPECT_DOUBLE_EQ(manager.startBg()->width(), 500);
  EXPECT_DOUBLE_EQ(manager.startBg()->height(), 900);
  EXPECT_FALSE(manager.displayFramework()->handleLostContext());
  // The same device is started again as an app, so the only change between the two densities is
  // the mode.
  AppServices::resetForTests();
  rt.reset();
  run(device);
  EXPECT_DOUBLE_EQ(start("app").screenDensity(), 480);
}

TEST_F(StageManagerTest, UndecodablePictureStartsWithoutIt) {
  run();
  rt->images.setFailing(true);
  auto& manager = start();
  EXPECT_EQ(manager.startBg(), nullptr);
  EXPECT_EQ(manager.stage()->numChildren(), 0);
  // One line from the picture, then the context's own (the community configuration installed at start).
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 can match only at the start of the line, so this tests the prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(lines[0].rfind("[StageManager] ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "[MainConfigManager] CommunityConfig init already");
  // A failed picture must not hold up the display, which still starts with the root on the next
  // turn.
  rt->advance(1);
  EXPECT_TRUE(manager.displayFramework()->isStarted());
}

// One system and what a start on it must give: the display's viewport, the is_ios7 flag, and
// whether a lost graphics context is handled.
struct PlatformCase {
  std::string os, manufacturer;
  Rect viewPort;
  bool ios7;
  bool lostContext;
};
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.os; }

class StartPlatforms : public app::testing::StartFixture, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(StartPlatforms, DisplayViewportAndLostContext) {
  const auto& c = GetParam();
  auto device = phone();
  device.os = c.os;
  device.manufacturer = c.manufacturer;
  run(device);
  auto& manager = start();
  // From iOS 7 on the viewport begins 40 lower but keeps its height of 1136. The 10.3.1 case
  // guards the version test: compared as text, "10" would sort before "7" and the offset would be
  // lost.
  EXPECT_EQ(manager.displayFramework()->viewPort(), c.viewPort);
  EXPECT_DOUBLE_EQ(manager.displayFramework()->stage()->stageHeight(), 1136);
  EXPECT_EQ(Data::getInstance().appData.is_ios7, c.ios7);
  EXPECT_EQ(manager.displayFramework()->handleLostContext(), c.lostContext);
  rt->advance(1);
  EXPECT_NE(manager.displayFramework()->root(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, StartPlatforms,
    ::testing::Values(PlatformCase{"Linux 3.4.0", "Android Linux", {0, 0, 640, 1136}, false, true},
                      PlatformCase{"iPhone OS 6.1 iPhone4,1", "iOS", {0, 0, 640, 1136}, false, false},
                      PlatformCase{"iPhone OS 7.0.4 iPhone5,2", "iOS", {0, 40, 640, 1136}, true, false},
                      PlatformCase{"iPhone OS 10.3.1 iPhone9,1", "iOS", {0, 40, 640, 1136}, true, false},
                      // desktop runs start the display as on Android
                      PlatformCase{"Mac OS 10.15.7", "Macintosh", {0, 0, 640, 1136}, false, true},
                      PlatformCase{"Windows 10", "Windows", {0, 0, 640, 1136}, false, true}));

TEST_F(StageManagerTest, LargeScreenStretchesTheDesignOverTheVisibleScreen) {
  auto device = phone();
  device.fullScreenWidth = 800;
  device.fullScreenHeight = 1280;
  // The visible height of 1200 differs from the 1280 of both screen and surface, so the result
  // shows which one the layout follows.
  device.visibleBounds = {0, 0, 800, 1200};
  run(device);
  rt->host.setSurfaceSize(800, 1280);
  auto& manager = start();
  auto* display = manager.displayFramework();
  // The viewport is in device pixels while the stage keeps design units; the ratio between them is
  // 800 / 768, about 1.04, in both directions.
  EXPECT_EQ(display->viewPort(), (Rect{0, 0, 800, 1200}));
  // 1200 / (800 / 768) = 1152
  EXPECT_DOUBLE_EQ(display->stage()->stageWidth(), 768);
  EXPECT_DOUBLE_EQ(display->stage()->stageHeight(), 1152);
}

TEST_F(StageManagerTest, NarrowScreenScalesMainDown) {
  auto device = phone();
  device.fullScreenWidth = 480;
  device.fullScreenHeight = 800;
  device.visibleBounds = {0, 0, 480, 800};
  run(device);
  auto& manager = start();
  rt->advance(1);
  const auto& root = manager.displayFramework()->root();
  // 480 / 640 = 0.75. The viewport is enlarged by the same factor, 800 / 0.75 rounded to 1067, so
  // Main scaled by 0.75 fits the 480 x 800 screen again.
  EXPECT_DOUBLE_EQ(root->scaleX(), 0.75);
  EXPECT_DOUBLE_EQ(root->scaleY(), 0.75);
  EXPECT_EQ(manager.displayFramework()->viewPort(), (Rect{0, 0, 640, 1067}));
}

TEST_F(StageManagerTest, DeactivateStopsAndSavesActivateResumes) {
  run();
  auto& manager = start();
  rt->advance(1);
  int saves = 0;
  bool handedExitFun = false;
  // Stands in for the real save and notes whether an end handler came with it.
  manager.storeGameData = [&](std::function<void()> endHandler) {
    ++saves;
    handedExitFun = bool(endHandler);
  };
  // Set so that deactivation has something to pass on; the save must receive it as its end
  // handler.
  manager.exitFun = [] {};
  auto* display = manager.displayFramework();

  rt->application.deactivate();
  EXPECT_FALSE(display->isStarted());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(handedExitFun);

  rt->application.activate();
  EXPECT_TRUE(display->isStarted());
  // Coming back cancels the pending exit, so a later deactivation does not hand over an old
  // handler. Resuming itself saves nothing.
  EXPECT_EQ(manager.exitFun, nullptr);
  EXPECT_EQ(saves, 1);
}

TEST_F(StageManagerTest, LifeCycleIsLeftAloneOnWindowsAndInTheWebBuild) {
  // One pair is exempt through its system although it runs as an app, the other through its mode
  // although it runs on Linux.
  for (const auto& [os, mode] : {std::pair{"Windows 10", "app"}, std::pair{"Linux", "web"}}) {
    auto device = phone();
    device.os = os;
    run(device);
    auto& manager = start(mode);
    rt->advance(1);
    int saves = 0;
    manager.storeGameData = [&](std::function<void()>) { ++saves; };
    rt->application.deactivate();
    EXPECT_TRUE(manager.displayFramework()->isStarted()) << os << " " << mode;
    EXPECT_EQ(saves, 0);
    // The stored callback refers to this pass's saves counter, so the manager is reset while the
    // counter still exists.
    AppServices::resetForTests();
    rt.reset();
  }
}

TEST_F(StageManagerTest, RemoveStartBgRemovesOnceAndRunsBackEachTime) {
  run();
  // Listens before the start so that no first-screen event is missed.
  countFirstScreen();
  int backs = 0;
  StageManager::InitOptions options;
  options.back = [&] { ++backs; };
  auto& manager = start("app", std::move(options));
  auto* native = manager.stage();
  ASSERT_EQ(native->numChildren(), 1);

  manager.removeStartBgHandler();
  EXPECT_EQ(native->numChildren(), 0);
  EXPECT_EQ(manager.startBg(), nullptr);
  EXPECT_EQ(backs, 1);

  // With the picture already gone, the second call removes nothing but still runs back, sends
  // FIRST_SCREEN and logs its line.
  manager.removeStartBgHandler();
  EXPECT_EQ(native->numChildren(), 0);
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(firstScreens, 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[StageManager] remove bgimg"), 2);
}

TEST_F(StageManagerTest, ShowStatusOnlyInADebuggerRuntime) {
  StageManager::InitOptions options;
  // Both runs ask for statistics in the configuration, so the first one shows that this alone is
  // not enough: with isDebugger false, showStatus() leaves them off and logging stays quiet.
  options.configText = R"({"config": {"showStats": true}})";
  auto device = phone();
  device.isDebugger = false;
  run(device);
  auto& plain = start("app", options);
  plain.showStatus();
  EXPECT_FALSE(plain.displayFramework()->showStats());
  EXPECT_FALSE(app::Log::verbose);

  AppServices::resetForTests();
  rt.reset();
  run();
  auto& debug = start("app", options);
  debug.showStatus();
  EXPECT_TRUE(debug.displayFramework()->showStats());
  EXPECT_TRUE(app::Log::verbose);
  // The statistics box sits at the top left of the overlay, at scale 2.
  const auto& overlay = debug.displayFramework()->overlay();
  // Stays null when no overlay child has the class name, which the assertion catches before the
  // box is read.
  const platform::display::DisplayObject* box = nullptr;
  for (const auto& child : overlay->children())
    if (child->className() == "FrameStatsOverlay") box = child.get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(box->y(), 0);
  EXPECT_EQ(box->scaleX(), 2);
  EXPECT_TRUE(box->visible());
}

TEST_F(StageManagerTest, LostContextHandlingSwitches) {
  auto& manager = start();
  // The two calls switch the display's flag off and on again after the start has set it by
  // platform.
  manager.removeHandlerlost();
  EXPECT_FALSE(manager.displayFramework()->handleLostContext());
  manager.addHandlerlost();
  EXPECT_TRUE(manager.displayFramework()->handleLostContext());
}

TEST_F(StageManagerTest, SecondInstanceThrowsAndSecondInitIsIgnored) {
  auto& manager = start();
  auto* display = manager.displayFramework();
  EXPECT_THROW(StageManager(), std::logic_error);
  // A second init must return without building another display; the same pointer and the single
  // attach show it.
  manager.init("app", kPicture);
  EXPECT_EQ(manager.displayFramework(), display);
  EXPECT_EQ(rt->host.attachCount(), 1);
}

TEST_F(StageManagerTest, DocumentClassStartsOnceAsTheApp) {
  run();
  app::KavloAppMainAndroid document(
      {kPicture, platform::runtime::Bytes{1, 2, 3}, R"({"config": {"showStats": true}})"});
  document.onLoadComplete();
  // A repeated load event must change nothing: one attach, and each start line logged once.
  document.onLoadComplete();
  auto& manager = StageManager::getInstance();
  EXPECT_TRUE(manager.useNativeServices);
  // The font bytes given to the document class reach the manager unchanged.
  ASSERT_TRUE(manager.ttfData().has_value());
  EXPECT_EQ(*manager.ttfData(), (platform::runtime::Bytes{1, 2, 3}));
  EXPECT_TRUE(Data::getInstance().appData.isApp());
  EXPECT_TRUE(Data::getInstance().configData.showStats());
  EXPECT_EQ(rt->host.attachCount(), 1);
  // The native-service bridges start with it; only the push bridge reports (its service's start).
  EXPECT_EQ(lines, (std::vector<std::string>{"[MainConfigManager] CommunityConfig init already",
                                             "[NotificationManager] started"}));
}

TEST_F(StageManagerTest, DocumentClassWithoutFontHandsNone) {
  run();
  // An empty font buffer is turned into no value, so readers of ttfData() need not check for zero
  // length.
  app::KavloAppMainAndroid document({kPicture, {}, "{}"});
  document.onLoadComplete();
  EXPECT_FALSE(StageManager::getInstance().ttfData().has_value());
}

}  // namespace
