/*
 * Checks tweens and delayed calls by moving time by hand and reading the quad's properties at
 * chosen moments. In the fixture, advanceTo() steps the scheduler, whose frames make the display
 * run its juggler, so timing is tested as a running application would see it. One test steps a
 * bare Juggler directly, to cover a single long advance. The transition curves are tested on their
 * own as plain functions of a ratio. Durations given to the juggler are in seconds, while
 * advanceTo() takes milliseconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {
namespace {

// A display on a scheduler advanced by hand: frames every 1000/60 ms.
class JugglerTest : public ::testing::Test {
 protected:
  void SetUp() override { display.stage()->addChild(quad); }
  // Runs the frames up to `ms` one by one, as a running loop delivers them (a
  // long jump would be taken as a stalled loop and run as one frame), and a
  // little past `ms`, so that a frame due at exactly that time has run
  // whatever the rounding of frame times.
  void advanceTo(double ms) {
    // The extra half millisecond is far less than a frame, so it cannot let a further frame in.
    // After advanceTo(250) exactly 15 frames have run, since 250 / (1000 / 60) = 15.
    const double end = ms + 0.5;
    while (scheduler.now() < end) scheduler.advanceTo(std::min(end, scheduler.now() + kFrameMs));
  }
  static constexpr double kFrameMs = 1000.0 / 60;
  Juggler& juggler() { return display.juggler(); }

  // Declared before the display, which is built on it: members are constructed in this order and
  // destroyed in reverse, so the scheduler outlives the display.
  runtime::Scheduler scheduler;
  Display display{scheduler, {0, 0, 100, 100}, 100, 100};
  std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10);
};

TEST_F(JugglerTest, ATweenRunsOnTheDisplayFramesAndEndsExactlyOnce) {
  int starts = 0, updates = 0, completes = 0;
  std::vector<double> seenAtEnterFrame;
  // The returned subscription has to be kept, because the listener ends with it.
  const auto listening = display.stage()->addEventListener(Event::ENTER_FRAME, [&](Event&) { seenAtEnterFrame.push_back(quad->x()); });
  juggler().tween(quad, 0.5,
                  {.x = 100, .alpha = 0.5, .onStart = [&] { ++starts; }, .onUpdate = [&] { ++updates; },
                   .onComplete = [&] { ++completes; }});
  advanceTo(250);  // 15 frames
  // Half of the 0.5 s has passed, so x is half-way from 0 to 100 and alpha half-way from 1 to 0.5.
  EXPECT_NEAR(quad->x(), 50, 1e-6);
  EXPECT_NEAR(quad->alpha(), 0.75, 1e-6);
  ASSERT_FALSE(seenAtEnterFrame.empty());
  // One frame is 1/60 s, a thirtieth of the tween, so x is already 100 / 30 when the first
  // listener call reads it. Were the listeners called first, this would be 0.
  EXPECT_NEAR(seenAtEnterFrame.front(), 100.0 / 30, 1e-6);  // the juggler ran before enterFrame
  advanceTo(500);  // 30 frames: the end
  // Compared exactly, unlike the values on the way: the tween must land on its end value without a
  // rounding error.
  EXPECT_EQ(quad->x(), 100);
  EXPECT_EQ(quad->alpha(), 0.5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(juggler().numObjects(), 0);
  advanceTo(1000);
  EXPECT_EQ(starts, 1);
  // One update for each of the 30 frames, the last included. The run up to 1000 shows that no
  // callback comes after the end.
  EXPECT_EQ(updates, 30);
  EXPECT_EQ(completes, 1);
}

TEST_F(JugglerTest, ADelayedTweenReadsItsStartWhenItStarts) {
  bool started = false;
  auto tween = juggler().tween(quad, 0.2, {.x = 100, .delay = 0.5, .onStart = [&] { started = true; }});
  advanceTo(400);
  quad->setX(60);  // moved while the tween waits: the tween starts from here
  // The last frame before this time is at about 483 ms, still inside the delay of 500 ms.
  advanceTo(490);
  EXPECT_FALSE(started);
  EXPECT_EQ(quad->x(), 60);
  advanceTo(600);  // half-way through the tween
  EXPECT_TRUE(started);
  // 0.1 s into a tween of 0.2 s that started at 60: 60 + (100 - 60) / 2 = 80. Had the start been
  // read when the tween was created, this would be 50.
  EXPECT_NEAR(quad->x(), 80, 1e-6);
  advanceTo(700);
  EXPECT_EQ(quad->x(), 100);
  EXPECT_TRUE(tween->isComplete());
}

TEST_F(JugglerTest, AnEndlessRotationTurnsOncePerHalfSecondForever) {
  bool completed = false;
  // A repeat count of 0 means no end, so onComplete must not be called.
  auto spin = juggler().tween(quad, 0.5, {.rotation = -2 * M_PI, .repeatCount = 0, .onComplete = [&] {
                                            completed = true;
                                          }});
  advanceTo(2600);  // five turns and a fifth
  // 2.6 s / 0.5 s = 5.2 turns. Each turn starts again from 0, so what shows is a fifth of -2 pi,
  // and currentCycle() gives the 5 finished turns.
  EXPECT_NEAR(quad->rotation(), -0.4 * M_PI, 1e-6);
  EXPECT_EQ(spin->currentCycle(), 5);
  advanceTo(60000);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(juggler().contains(spin.get()));
  juggler().removeTweens(quad.get());
  EXPECT_FALSE(juggler().containsTweens(quad.get()));
  const double stopped = quad->rotation();
  advanceTo(60100);
  EXPECT_EQ(quad->rotation(), stopped);
}

// The way out takes 0 to 200 ms, the pause 200 to 400 and the way back 400 to 600. The repeat
// count covers every run, the first included, so 2 means out and back with a single onRepeat
// between them.
TEST_F(JugglerTest, RepeatWithReverseAndRepeatDelay) {
  int repeats = 0, completes = 0;
  juggler().tween(quad, 0.2,
                  {.x = 100, .repeatCount = 2, .repeatDelay = 0.2, .reverse = true,
                   .onRepeat = [&] { ++repeats; }, .onComplete = [&] { ++completes; }});
  advanceTo(200);
  EXPECT_EQ(quad->x(), 100);
  advanceTo(350);  // the repeat delay holds it at the end
  EXPECT_EQ(quad->x(), 100);
  advanceTo(500);  // half-way back
  EXPECT_NEAR(quad->x(), 50, 1e-6);
  advanceTo(600);
  EXPECT_EQ(quad->x(), 0);
  EXPECT_EQ(repeats, 1);
  EXPECT_EQ(completes, 1);
}

TEST(JugglerStepTest, OneLongAdvanceRunsEveryCycleAndEndsOnTheEndValue) {
  auto quad = std::make_shared<Quad>(10, 10);
  Juggler juggler;
  int repeats = 0;
  juggler.tween(quad, 0.5, {.y = 30, .transition = Transition::EaseOutBounce, .repeatCount = 3,
                            .onRepeat = [&] { ++repeats; }});
  // The three cycles need 1.5 s, so this one step has to carry its leftover time from cycle to
  // cycle. There are two onRepeat calls, one between each pair of cycles, and the bounce must
  // still settle on exactly 30.
  juggler.advanceTime(5.0);
  EXPECT_EQ(quad->y(), 30);
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(juggler.numObjects(), 0);
  EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 5.0);
}

TEST_F(JugglerTest, OnCompleteMayStartAnotherTweenOfTheSameObjectOrStopItsTweens) {
  std::vector<std::string> steps;
  juggler().tween(quad, 0.25, {.x = 100, .onComplete = [&] {
                                 steps.push_back("out");
                                 // Comes before the new tween is added, as removal by object would
                                 // otherwise take that one away too.
                                 juggler().removeTweens(quad.get());  // its own tween, from inside it
                                 juggler().tween(quad, 0.25, {.x = 0, .onComplete = [&] { steps.push_back("back"); }});
                               }});
  advanceTo(250);
  EXPECT_EQ(quad->x(), 100);
  advanceTo(500);
  EXPECT_EQ(quad->x(), 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"out", "back"}));
  EXPECT_EQ(juggler().numObjects(), 0);
}

TEST_F(JugglerTest, RemoveTweensStopsOnlyThatObjectsTweensWhereTheyStand) {
  auto other = display.stage()->addChild(std::make_shared<Quad>(10, 10));
  bool completed = false;
  juggler().tween(quad, 0.5, {.x = 100, .onComplete = [&] { completed = true; }});
  juggler().tween(quad, 0.5, {.y = 100});
  juggler().tween(other, 0.5, {.x = 100});
  // Due after 5 s, so it is still waiting when the test ends at 600 ms.
  auto call = juggler().delayCall([] {}, 5);
  advanceTo(250);
  // Both tweens of the quad stop here at half-way and keep their values of 50, while the other
  // quad's tween runs on to 100.
  juggler().removeTweens(quad.get());
  advanceTo(600);
  EXPECT_NEAR(quad->x(), 50, 1e-6);
  EXPECT_NEAR(quad->y(), 50, 1e-6);
  EXPECT_FALSE(completed);
  EXPECT_EQ(other->x(), 100);
  EXPECT_TRUE(juggler().contains(call.get()));  // delayed calls are not tweens
}

TEST_F(JugglerTest, ANextTweenStartsFromWhereTheFirstEnded) {
  auto first = std::make_shared<Tween>(quad, 0.2);
  first->animateX(100);
  auto second = std::make_shared<Tween>(quad, 0.2);
  second->animateX(50);
  first->setNextTween(second);
  juggler().add(first);
  juggler().add(first);  // a second add is a no-op
  // The follower is not counted yet: it joins the juggler when the first tween ends, and reads its
  // start value only then.
  EXPECT_EQ(juggler().numObjects(), 1);
  advanceTo(200);
  EXPECT_EQ(quad->x(), 100);
  EXPECT_TRUE(juggler().contains(second.get()));
  advanceTo(300);
  // Half-way from the 100 left by the first tween to 50. A start value read at creation would have
  // been 0 and given 25.
  EXPECT_NEAR(quad->x(), 75, 1e-6);
  advanceTo(400);
  EXPECT_EQ(quad->x(), 50);
}

TEST_F(JugglerTest, DelayedCallsFireOnTimeRepeatAndCancel) {
  int once = 0, thrice = 0, cancelled = 0;
  juggler().delayCall([&] { ++once; }, 0.3);
  auto repeating = juggler().delayCall([&] { ++thrice; }, 0.1);
  repeating->setRepeatCount(3);
  auto call = juggler().delayCall([&] { ++cancelled; }, 0.2);
  advanceTo(100);
  // Cancelled at 100 ms, before it is due at 200 ms, so its counter must stay at 0.
  call->cancel();
  advanceTo(290);
  EXPECT_EQ(once, 0);
  // The repeating call has fired at 100 and 200 ms; its third and last firing is due at 300 ms,
  // together with the single call.
  EXPECT_EQ(thrice, 2);
  advanceTo(300);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(thrice, 3);
  advanceTo(2000);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(thrice, 3);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(juggler().numObjects(), 0);
}

TEST_F(JugglerTest, ATweenWhoseTargetIsGoneEndsWithoutCallingBack) {
  bool completed = false;
  juggler().tween(quad, 0.5, {.x = 100, .onComplete = [&] { completed = true; }});
  advanceTo(100);
  // The stage and the fixture each hold the quad, so both must let go before it is destroyed. The
  // tween does not keep its target alive.
  quad->removeFromParent();
  quad.reset();
  advanceTo(1000);
  EXPECT_FALSE(completed);
  EXPECT_EQ(juggler().numObjects(), 0);
}

TEST_F(JugglerTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> lines;
  auto old = runtime::setDiagnosticSink([&](std::string_view l) { lines.emplace_back(l); });
  int calls = 0;
  // Added ahead of the counting call that is due at the same time, and of a running tween, to show
  // that the exception stops neither of them.
  juggler().delayCall([] { throw std::runtime_error("boom"); }, 0.1);
  juggler().delayCall([&] { ++calls; }, 0.1);
  juggler().tween(quad, 0.25, {.x = 100});
  advanceTo(250);
  // The sink refers to the local list, so the old one is put back before the test can leave, which
  // includes an early return from the ASSERT below.
  runtime::setDiagnosticSink(old);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(quad->x(), 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(JugglerTest, TheCurrentJugglerIsTheCurrentDisplays) {
  // The fixture's display is the current one without the test having to select it.
  EXPECT_EQ(Juggler::current(), &display.juggler());
}

struct CurvePoint {
  Transition transition;
  double ratio;
  double expected;
};

class TransitionTest : public ::testing::TestWithParam<CurvePoint> {};

// Besides the listed point, each curve is checked at both ends. The back and elastic curves leave
// the range 0 to 1 on the way, but must still start at 0 and finish at 1.
TEST_P(TransitionTest, FollowsTheCurve) {
  const auto& p = GetParam();
  EXPECT_NEAR(applyTransition(p.transition, p.ratio), p.expected, 1e-9);
  EXPECT_NEAR(applyTransition(p.transition, 0), 0, 1e-12);
  EXPECT_NEAR(applyTransition(p.transition, 1), 1, 1e-12);
}

// The plain eases are cubic: 0.5 cubed is 0.125, and easing out mirrors it to 1 - 0.125 = 0.875.
// The in-out curves run the ease-in at double speed and half height up to the middle, so a ratio
// of 0.25 gives 0.125 / 2 = 0.0625, and 0.75 gives 1 - 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Curves, TransitionTest,
    ::testing::Values(CurvePoint{Transition::Linear, 0.3, 0.3}, CurvePoint{Transition::EaseIn, 0.5, 0.125},
                      CurvePoint{Transition::EaseOut, 0.5, 0.875}, CurvePoint{Transition::EaseInOut, 0.25, 0.0625},
                      CurvePoint{Transition::EaseInOut, 0.75, 0.9375},
                      CurvePoint{Transition::EaseInBack, 0.5, -0.0876975},
                      CurvePoint{Transition::EaseOutBack, 0.5, 1.0876975},
                      CurvePoint{Transition::EaseInOutBack, 0.25, -0.04384875},
                      CurvePoint{Transition::EaseOutBounce, 0.5, 0.765625},
                      CurvePoint{Transition::EaseOutBounce, 0.9, 0.988125},
                      CurvePoint{Transition::EaseOutElastic, 0.5, 1.015625}));

}  // namespace
}  // namespace platform::display
