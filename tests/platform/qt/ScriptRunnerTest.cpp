/*
 * Runs whole scripts against a real Qt window with a virtual clock, and checks what reaches the
 * stage, the files, the diagnostics and the exit handler. A test makes a runner, announces the
 * first screen to let it start, and then moves the scheduler on, which is what makes the commands
 * play. Window positions are twice the stage points, so expected touches are half the numbers in
 * the script. The later tests add labelled buttons to check how a target is found by its text or
 * name.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include <fstream>

#include <nlohmann/json.hpp>

#include "WindowFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/FadeTransitionManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "support/QtTextEngineInUse.h"

namespace platform::qt {
namespace {
using display::TouchPhase;

TEST_F(WindowRun, PlaysTapDragAndBackAsAPersonWould) {
  auto run = runner("tap 20 40\nwait 100\ndrag 10 10 10 90 64\nkey back\nquit\n");
  // Well short of the 15000 ms after which a run starts without a first screen, so nothing may
  // have played yet.
  scheduler.advanceTo(1000);
  EXPECT_FALSE(run->started());  // it waits for the first screen
  EXPECT_TRUE(touches.empty());
  application.notifyFirstScreen();
  scheduler.advanceTo(3000);

  // Two touches for the tap and six for the drag: a press, four moves and a release.
  ASSERT_EQ(touches.size(), 8u);
  // The tap, in stage points, held for a moment.
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  // The script says 20 40 in window pixels, and at two pixels a point that is (10, 20) on the
  // stage.
  EXPECT_EQ(touches[0].x, 10);
  EXPECT_EQ(touches[0].y, 20);
  EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
  EXPECT_GT(touches[1].at, touches[0].at);
  // The drag: a press, a move about every 16 ms, the release where it ended.
  EXPECT_EQ(touches[2].phase, TouchPhase::Began);
  // The "wait 100" counts from the end of the tap, so the drag may not begin sooner than that.
  EXPECT_GE(touches[2].at - touches[1].at, 100);
  // 64 ms at 16 ms a move gives four moves. The window y goes from 10 to 90 in steps of 20, so 30,
  // 50, 70 and 90, which are 15, 25, 35 and 45 on the stage.
  const double ys[] = {15, 25, 35, 45};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(touches[3 + i].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[3 + i].y, ys[i]);
    EXPECT_NEAR(touches[3 + i].at - touches[2].at, 16.0 * (i + 1), 0.01);
  }
  EXPECT_EQ(touches[7].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[7].y, 45);
  EXPECT_EQ(keys, std::vector<std::uint32_t>{runtime::KeyboardEvent::BACK});
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_TRUE(run->finished());
  EXPECT_FALSE(run->failed());
}

TEST_F(WindowRun, WritesTheShotAndTheDumpOfWhatIsShown) {
  // A native editor laid over the canvas shows in the shot.
  QWidget overlay(window.widget());
  overlay.setGeometry(0, 0, 10, 10);
  overlay.setStyleSheet("background: #ff0000");
  overlay.setAutoFillBackground(true);
  overlay.show();
  const std::string shot = (dir / "s.png").string(), dump = (dir / "d.json").string();
  auto run = runner("shot " + shot + "\ndump " + dump + "\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(100);

  QImage image(QString::fromStdString(shot));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(100, 200));
  // The mask drops the alpha byte, so just the colour is compared. This point lies outside the
  // overlay and shows the pad.
  EXPECT_EQ(image.pixel(50, 100) & 0xFFFFFF, 0x3366CCu);
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
  std::ifstream in(dump);
  const auto tree = nlohmann::json::parse(in);
  EXPECT_EQ(tree["stage"]["children"][0]["class"], "Quad");
  // The quad is 100 points high, so 200 shows that the dump gives bounds in window pixels.
  EXPECT_EQ(tree["stage"]["children"][0]["bounds"]["height"], 200);
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(WindowRun, TypesIntoTheFocusedNativeEditorOrSaysThereIsNone) {
  auto run = runner("type 你好 club\nwait 10\nquit\n");
  QLineEdit editor(window.widget());
  editor.show();
  application.notifyFirstScreen();
  // One millisecond is enough for the first command to run and fail, before the editor is given
  // the focus below.
  scheduler.advanceTo(1);  // no editor has the focus yet
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("script line 1: type: no text editor has the focus"), std::string::npos);

  auto again = runner("type 你好 club\nquit\n");
  // The focus is set before the second run is started by its first screen, so its type command
  // finds an editor.
  editor.setFocus();
  scheduler.advanceTo(100);
  application.notifyFirstScreen();
  scheduler.advanceTo(200);
  EXPECT_EQ(editor.text().toStdString(), "你好 club");
}

TEST_F(WindowRun, TheWheelVerbTurnsTheWheelAtAPointOfTheWindow) {
  auto run = runner("wheel 20 40 300\nwheel 80 10 -50\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(100);
  // The turn is scaled like the position: 300 becomes 150 and -50 becomes -25, with the sign kept.
  EXPECT_EQ(wheels, (std::vector<SeenWheel>{{10, 20, 150}, {40, 5, -25}}));
  EXPECT_EQ(exits, std::vector<int>{0});
}

// The app's first screen fades in over 0.7 s, as the main navigator shows it.
TEST_F(WindowRun, AShotRightAfterTheStartWaitsUntilTheNavigatorsFadeHasEnded) {
  auto navigator = std::make_shared<controls::ScreenNavigator>();
  controls::FadeTransitionManager fade(*navigator, 0.7);
  navigator->addScreen("home", controls::ScreenNavigatorItem::fromInstance(
                                   std::make_shared<display::Quad>(50, 100, display::rgb(0x00CC66))));
  // Added after the pad, so the navigator's screen is drawn over it.
  display.stage()->addChild(navigator);
  double fadeEndedAt = -1, exitedAt = -1;
  const auto listening = navigator->addEventListener(controls::ScreenNavigator::TRANSITION_COMPLETE,
                                                     [&](display::Event&) { fadeEndedAt = scheduler.now(); });
  // Replaces the fixture's handler to note the time as well, which is compared with the end of the
  // fade below.
  application.setExitHandler([&](int code) {
    exits.push_back(code);
    exitedAt = scheduler.now();
  });
  const std::string shot = (dir / "first.png").string();
  ScriptRunner run(window, application, scheduler, ScriptRunner::shotOnly(shot));
  navigator->showScreen("home");
  application.notifyFirstScreen();
  // Moves in steps of about one frame, so that the fade advances as it would on a screen. The
  // bound of 300 steps, or 4.8 s, ends the test if the run never exits.
  for (int i = 0; i < 300 && exits.empty(); ++i) scheduler.advanceTo(scheduler.now() + 16);

  ASSERT_EQ(exits, std::vector<int>{0});
  ASSERT_GT(fadeEndedAt, 0);
  EXPECT_GE(exitedAt, fadeEndedAt);
  EXPECT_LT(exitedAt, fadeEndedAt + 100) << "no longer than the fade needs";
  QImage image(QString::fromStdString(shot));
  ASSERT_FALSE(image.isNull());
  // The pad lies behind, so a shot taken halfway through the fade would show a blend of both
  // colours, about 0x199999, and not the pure one.
  EXPECT_EQ(image.pixel(50, 100) & 0xFFFFFF, 0x00CC66u) << "the screen fully faded in";
}

TEST_F(WindowRun, ASettleLetsAnEndlessSpinBeAndGivesUpOnALongSlideSayingSo) {
  display::TweenOptions spin;
  spin.rotation = 6.28;
  spin.repeatCount = 0;
  display.juggler().tween(pad, 1.0, spin);  // a busy indicator's: it never ends, and it holds no run
  auto first = runner("settle\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(100);
  EXPECT_EQ(exits, std::vector<int>{0});

  display.juggler().tween(pad, 60.0, display::TweenOptions{.x = 40});  // a slide of a minute holds it 5 s at most
  auto second = runner("settle\nquit\n");
  application.notifyFirstScreen();
  // The second run starts at 100 ms, so its settle gives up at about 5100. At 5000 it must still
  // be waiting, and by 5300 it must be over.
  scheduler.advanceTo(100 + ScriptCommand::kSettleLimitMs - 100);
  EXPECT_EQ(exits.size(), 1u);
  scheduler.advanceTo(100 + ScriptCommand::kSettleLimitMs + 200);
  // The second code is 0 too: a settle that gives up leaves a diagnostic, but the run goes on to
  // its quit.
  EXPECT_EQ(exits, (std::vector<int>{0, 0}));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("script line 1: settle: the screen still changes after 5000 ms"), std::string::npos);
}

TEST_F(WindowRun, AFailedCommandIsReportedAndTheRunEndsWithCodeOne) {
  auto run = runner("shot /nonexistent-dir/x.png\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(100);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("script line 1: cannot write /nonexistent-dir/x.png"), std::string::npos);
  // One exit with code 1 and no second one with 0, so the quit after the failed command was not
  // played.
  EXPECT_EQ(exits, std::vector<int>{1});
}

TEST_F(WindowRun, ShowHandsTheScreenIdToTheApp) {
  std::vector<std::string> shown;
  ScriptRunOptions options;
  // The runner knows nothing of screens itself. It passes the id on as written, and this callback
  // decides what to do with it.
  options.showScreen = [&shown](const std::string& id) { shown.push_back(id); };
  auto run = runner("show MY_CARPORT_SCREEN\nwait 10\nquit\n", options);
  application.notifyFirstScreen();
  scheduler.advanceTo(100);
  EXPECT_EQ(shown, std::vector<std::string>{"MY_CARPORT_SCREEN"});
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(WindowRun, ShowFailsTheRunWhenItHasNoWayToShowScreens) {
  // No options are given, so there is no callback to take the id. The command then fails the run
  // like any other error.
  auto run = runner("show MY_CARPORT_SCREEN\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(100);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("show: this run has no way to show a screen by its id"), std::string::npos);
  EXPECT_EQ(exits, std::vector<int>{1});
}

TEST_F(WindowRun, CloseClosesTheWindowWhichEndsTheRunThroughTheExitFlow) {
  // The script has no quit, so the exit code 0 comes from closing the window. The wait after the
  // close is there to show that the run is finished without it.
  auto run = runner("wait 10\nclose\nwait 10\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(100);
  EXPECT_TRUE(run->finished());
  EXPECT_FALSE(window.widget()->isVisible());
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_FALSE(application.isActive());  // the exit flow left the front first
}

TEST_F(WindowRun, StartsWithoutAFirstScreenAfterTheTimeoutAndQuitsAtTheEndWhenAsked) {
  ScriptRunOptions options;
  options.quitAtEnd = true;
  auto run = runner("wait 10\n", options);
  // One millisecond before the limit the run must still hold back, which pins the timeout from
  // both sides together with the next step.
  scheduler.advanceTo(ScriptRunOptions::kFirstScreenTimeoutMs - 1);
  EXPECT_FALSE(run->started());
  scheduler.advanceTo(ScriptRunOptions::kFirstScreenTimeoutMs + 100);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("no first screen after 15000 ms"), std::string::npos);
  // A missing first screen is reported but does not fail the run. The script still plays, and
  // quitAtEnd gives the exit that it does not ask for itself.
  EXPECT_EQ(exits, std::vector<int>{0});
}

// Buttons on the 50 x 100 stage that count their taps, found by their labels.
struct TextRun : WindowRun {
  testsupport::QtTextEngineInUse engine;
  std::vector<display::Point> stageTouches;  // where the taps began, in stage points

  // The base set-up comes first, as it attaches and shows the display. The listener sits on the
  // stage because a button covers the pad, whose own listener would then miss the touch.
  void SetUp() override {
    WindowRun::SetUp();
    listening_.push_back(display.stage()->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
      for (const auto& t : static_cast<display::TouchEvent&>(e).touches())
        if (t.phase == TouchPhase::Began) stageTouches.push_back({t.globalX, t.globalY});
    }));
  }
  // Returns a counter shared with the listener, so it can be read after this method has returned.
  // The button is 50 x 20 at (0, y), which puts its centre at (25, y + 10).
  std::shared_ptr<int> button(display::DisplayObjectContainer& parent, const std::string& label, double y) {
    auto b = std::make_shared<controls::Button>();
    b->setLabel(label);
    b->setPosition(0, y);
    b->setSize(50, 20);  // room for its label: an overflowing label would show past a clipping
    parent.addChild(b);
    // Lays the button out at once, so its label and size are in place before a script looks for
    // them.
    b->validate();
    auto taps = std::make_shared<int>(0);
    listening_.push_back(b->addEventListener(display::Event::TRIGGERED, [taps](display::Event&) { ++*taps; }));
    return taps;
  }
  // A layer of the stage; hidden ones and clipped ones hold matches no member can see.
  std::shared_ptr<display::Sprite> layer() { return display.stage()->addChild(std::make_shared<display::Sprite>()); }
};

// Layers are searched in the order they were added, so the matches that cannot be seen come first
// on purpose. A search that ignored visibility, alpha, clipping or the stage's edge would stop at
// one of them.
TEST_F(TextRun, TapTextTapsTheFirstMatchAMemberCanSeeAtItsCentre) {
  auto hidden = layer();
  hidden->setVisible(false);
  auto hiddenTaps = button(*hidden, "登录 now", 0);
  auto faded = layer();
  faded->setAlpha(0);
  auto fadedTaps = button(*faded, "登录 now", 0);
  auto clipped = layer();
  clipped->setClipRect(display::Rect{0, 0, 50, 20});
  auto clippedTaps = button(*clipped, "登录 now", 40);  // below the clipping
  auto offStage = layer();
  // The stage is 100 points high, so a button at 120 lies wholly below it.
  auto offStageTaps = button(*offStage, "登录 now", 120);
  auto shown = layer();
  // Holds just the beginning of the wanted text. It comes before the real match and must be passed
  // over, since the whole label has to be equal.
  auto otherTaps = button(*shown, "登录", 20);
  auto firstTaps = button(*shown, "登录 now", 60);
  auto secondTaps = button(*shown, "登录 now", 80);

  auto run = runner("tap-text 登录 now\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(200);

  EXPECT_EQ(*firstTaps, 1);
  for (const auto& none : {hiddenTaps, fadedTaps, clippedTaps, offStageTaps, otherTaps, secondTaps})
    EXPECT_EQ(*none, 0);
  ASSERT_EQ(stageTouches.size(), 1u);
  EXPECT_EQ(stageTouches[0].x, 25);
  // The first match lies at y 60 and is 20 high, so its centre is 70. A touch at 90 would mean the
  // second match was taken.
  EXPECT_EQ(stageTouches[0].y, 70);
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(TextRun, TapNameTapsTheFirstVisibleObjectOfThatNameAndFailsNamingIt) {
  auto hidden = layer();
  hidden->setVisible(false);
  auto hiddenTaps = button(*hidden, "", 0);
  hidden->getChildAt(0)->setName("mileage");
  auto shown = layer();
  auto otherTaps = button(*shown, "mileage", 20);
  auto namedTaps = button(*shown, "", 60);
  // Index 1 is the button at 60, as the one labelled "mileage" was added before it.
  shown->getChildAt(1)->setName("mileage");

  auto run = runner("tap-name mileage\ntap-name occurdate\nquit\n");
  // One script covers both outcomes: its first line succeeds, and its second fails because nothing
  // bears that name.
  application.notifyFirstScreen();
  scheduler.advanceTo(400);

  EXPECT_EQ(*namedTaps, 1);
  EXPECT_EQ(*hiddenTaps, 0);
  EXPECT_EQ(*otherTaps, 0);  // a text is not a name
  ASSERT_EQ(stageTouches.size(), 1u);
  EXPECT_EQ(stageTouches[0].y, 70);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("script line 2: tap-name: no visible object is named \"occurdate\""), std::string::npos);
}

TEST_F(TextRun, TapTextFailsTheRunNamingTheTextWhenNoMemberCouldSeeIt) {
  auto clipped = layer();
  clipped->setClipRect(display::Rect{0, 0, 50, 30});
  // The clipping ends at 30 and the button begins at 40, so no part of it shows.
  auto clippedTaps = button(*clipped, "退出登录", 40);  // past the clipping's edge
  auto hidden = layer();
  hidden->setVisible(false);
  auto hiddenTaps = button(*hidden, "退出登录", 50);

  auto run = runner("tap-text 退出登录\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(200);

  EXPECT_EQ(*clippedTaps + *hiddenTaps, 0);
  // The run fails before it sends a touch, so nothing is tapped in place of the missing text.
  EXPECT_TRUE(stageTouches.empty());
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("script line 1: tap-text: no visible object shows \"退出登录\""), std::string::npos)
      << diagnostics[0];
  EXPECT_EQ(exits, std::vector<int>{1});
}

TEST_F(TextRun, WaitTextWaitsForTheTextToShowAndFailsAfterItsTimeOtherwise) {
  auto shown = layer();
  std::shared_ptr<int> taps;
  // The button appears 300 ms into the run. The callback writes to taps by reference, so taps
  // stays null until then.
  scheduler.setTimeout(300, [&] { taps = button(*shown, "张三", 40); });
  auto run = runner("wait-text 张三 1000\ntap-text 张三\nquit\n");
  application.notifyFirstScreen();
  scheduler.advanceTo(299);
  // Just before the text appears the run may neither have given up nor gone on.
  EXPECT_TRUE(exits.empty());
  scheduler.advanceTo(600);
  // Without the timeout's callback there is no counter, and the next check would read through a
  // null pointer.
  ASSERT_TRUE(taps);
  EXPECT_EQ(*taps, 1);
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_EQ(exits, std::vector<int>{0});

  // A start time whose sums round badly, as a real run's clock gives them.
  const double start = 16156.515610000004;
  // Moves the clock there first, so the second run takes this uneven time as its start.
  scheduler.advanceTo(start);
  auto never = runner("wait-text 李四 400\nquit\n");
  application.notifyFirstScreen();
  // The limit falls at start + 400. Checking at 390 and 500 leaves room for rounding and for the
  // interval at which the runner looks again.
  scheduler.advanceTo(start + 390);
  EXPECT_EQ(exits.size(), 1u) << "still waiting";
  scheduler.advanceTo(start + 500);
  EXPECT_EQ(exits, (std::vector<int>{0, 1}));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("script line 1: wait-text: no visible object shows \"李四\" after 400 ms"),
            std::string::npos)
      << diagnostics[0];
}

}  // namespace
}  // namespace platform::qt
