#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Scheduler.h"
#include "platform/display/RecordingPainter.h"

namespace platform::display {
namespace {

constexpr double kFrameMs = 1000.0 / 60;

// A display on a hand-driven scheduler that counts the frames it gets.
class FrameDemandTest : public ::testing::Test {
 public:
  FrameDemandTest() {
    display.stage()->addChild(quad);
    display.start();
    handler = display.addFrameHandler([this](double) { ++frames; });
  }
  // Frame by frame, as a running loop delivers them; returns the frames that ran.
  int run(double ms) {
    const int before = frames;
    const double end = scheduler.now() + ms;
    while (scheduler.now() < end) scheduler.advanceTo(std::min(end, scheduler.now() + kFrameMs));
    return frames - before;
  }
  // Lets the first frame run, paints what it left as the window would, and lets the display go still.
  void settle() {
    run(100);
    if (display.needsPaint()) {
      testing::RecordingPainter painter;
      display.paint(painter);
    }
    ASSERT_FALSE(display.wantsFrames());
    ASSERT_FALSE(scheduler.nextDue().has_value()) << "a still display leaves nothing due";
  }

  runtime::Scheduler scheduler;
  Display display{scheduler, {0, 0, 100, 100}, 100, 100};
  std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10);
  int frames = 0;
  runtime::TimerId handler = 0;
};

TEST_F(FrameDemandTest, AStillDisplayAsksForNoFrameAndAChangeBringsExactlyOne) {
  settle();
  EXPECT_EQ(run(2000), 0);
  int paints = 0;
  display.setPaintRequester([&] { ++paints; });
  quad->setX(5);  // a change outside any frame, as from a touch or a reply
  EXPECT_TRUE(display.wantsFrames());
  EXPECT_EQ(run(1000), 1);
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(scheduler.nextDue().has_value());
}

// Each source of motion keeps frames coming while it lasts, and no longer.
TEST_F(FrameDemandTest, EachMotionKeepsFramesComingUntilItEnds) {
  struct Case {
    std::string name;
    double lastsMs;
    std::function<std::function<void()>(FrameDemandTest&)> begin;  // gives back how to end it early, if it does not
  };
  const std::vector<Case> cases = {
      {"tween", 500,
       [](FrameDemandTest& t) {
         t.display.juggler().tween(t.quad, 0.5, {.x = 90});
         return std::function<void()>{};
       }},
      {"delayed call", 300,
       [](FrameDemandTest& t) {
         t.display.juggler().delayCall([] {}, 0.3);
         return std::function<void()>{};
       }},
      {"enterFrame listener", 400,
       [](FrameDemandTest& t) {
         auto sub = std::make_shared<Subscription>(t.quad->addEventListener(Event::ENTER_FRAME, [](Event&) {}));
         return std::function<void()>{[sub] { sub->reset(); }};
       }},
      {"throw-like animatable", 250,
       [](FrameDemandTest& t) {
         // A motion that decides for itself when it rests, as a scroller's throw does.
         struct Throw : Animatable {
           double left = 250;
           void advanceTime(double seconds) override { left -= seconds * 1000; }
           bool isComplete() const override { return left <= 0; }
         };
         t.display.juggler().add(std::make_shared<Throw>());
         return std::function<void()>{};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settle();
    auto end = c.begin(*this);
    const int during = run(c.lastsMs);
    EXPECT_GE(during, int(c.lastsMs / kFrameMs) - 1);
    if (end) end();
    run(3 * kFrameMs);  // the motion's last frame and the repaint it leaves
    EXPECT_FALSE(display.wantsFrames());
    EXPECT_EQ(run(1000), 0) << "frames stop once it ended";
  }
}

TEST_F(FrameDemandTest, AStoppedDisplayHasNoFramesAndStartingResumesWhereItWas) {
  settle();
  display.juggler().tween(quad, 1.0, {.x = 60});
  run(500);
  const double halfway = quad->x();
  EXPECT_NEAR(halfway, 30, 2);
  int paints = 0;
  display.setPaintRequester([&] { ++paints; });
  display.stop();
  EXPECT_EQ(run(2000), 0);
  quad->setY(7);  // a change while stopped paints nothing and wakes nothing
  EXPECT_EQ(run(500), 0);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(quad->x(), halfway) << "the tween waited";
  EXPECT_FALSE(scheduler.nextDue().has_value());

  display.start();
  run(100);
  EXPECT_GT(paints, 0);
  // The first frame after the pause counts one frame's time, not the pause.
  EXPECT_LT(quad->x() - halfway, 60.0 / 1000 * 100 + 1);
  run(600);
  EXPECT_EQ(quad->x(), 60);
}

// ENTER_FRAME reaches listeners from the stage's registry, never a walk of the tree.
class CountingSprite : public Sprite {
 public:
  void dispatchEvent(Event& e) override {
    if (e.type() == Event::ENTER_FRAME) ++enterFrames;
    Sprite::dispatchEvent(e);
  }
  int enterFrames = 0;
};

TEST_F(FrameDemandTest, EnterFrameReachesOnlyRegisteredListenersOnTheStage) {
  auto branch = std::make_shared<CountingSprite>();
  auto silent = std::make_shared<CountingSprite>();
  auto listener = std::make_shared<CountingSprite>();
  auto offStage = std::make_shared<CountingSprite>();
  branch->addChild(silent);
  branch->addChild(listener);
  display.stage()->addChild(branch);
  int heard = 0, heardOff = 0;
  auto sub = listener->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++heard; });
  auto subOff = offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++heardOff; });
  EXPECT_EQ(display.stage()->enterFrameListenerCount(), 1);
  run(10 * kFrameMs + 1);
  EXPECT_EQ(heard, 10);
  EXPECT_EQ(listener->enterFrames, 10);
  EXPECT_EQ(branch->enterFrames, 0) << "objects without a listener are not visited";
  EXPECT_EQ(silent->enterFrames, 0);
  EXPECT_EQ(heardOff, 0);

  // Leaving the stage unregisters the whole subtree; coming back registers it again.
  branch->removeFromParent();
  EXPECT_EQ(display.stage()->enterFrameListenerCount(), 0);
  run(5 * kFrameMs);
  EXPECT_EQ(heard, 10);
  display.stage()->addChild(branch);
  run(2 * kFrameMs + 1);
  EXPECT_EQ(heard, 12);

  // A removed listener is not called; an object added with its listener already on is.
  sub.reset();
  EXPECT_EQ(display.stage()->enterFrameListenerCount(), 0);
  branch->addChild(offStage);
  run(3 * kFrameMs + 1);
  EXPECT_EQ(heard, 12);
  EXPECT_EQ(heardOff, 3);
}

TEST_F(FrameDemandTest, ListenersAddedOrRemovedDuringAFrameTakeEffectFromTheNext) {
  auto late = std::make_shared<Sprite>();
  auto victim = std::make_shared<Sprite>();
  auto first = std::make_shared<Sprite>();
  display.stage()->addChild(first);
  display.stage()->addChild(victim);
  std::vector<std::string> log;
  Subscription lateSub, victimSub;
  victimSub = victim->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("victim"); });
  auto firstSub = first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
    log.push_back("first");
    if (!lateSub) {
      // Registers a new object and drops another one in the middle of the frame.
      display.stage()->addChild(late);
      lateSub = late->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("late"); });
      victim->removeFromParent();
    }
  });
  // The victim registered first, so it is called before `first` in the first frame.
  run(kFrameMs + 0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"victim", "first"}));
  log.clear();
  run(kFrameMs);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(FrameDemandTest, AListenerTakenOffTheStageByAnEarlierOneIsSkippedInTheSameFrame) {
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  display.stage()->addChild(a);
  display.stage()->addChild(b);
  int bHeard = 0;
  auto subA = a->addEventListener(Event::ENTER_FRAME, [&](Event&) { b->removeFromParent(); });
  auto subB = b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bHeard; });
  run(3 * kFrameMs + 1);
  EXPECT_EQ(bHeard, 0);
  EXPECT_EQ(display.stage()->enterFrameListenerCount(), 1);
}

TEST(FrameDemand, AStageEndingBeforeItsRegisteredChildrenLeavesNoDanglingRegistry) {
  auto child = std::make_shared<Sprite>();
  Subscription sub = child->addEventListener(Event::ENTER_FRAME, [](Event&) {});
  {
    auto stage = std::make_shared<Stage>(10, 10);
    stage->addChild(child);
    EXPECT_EQ(stage->enterFrameListenerCount(), 1);
  }
  // The child outlived its stage: dropping its listener must not reach the gone stage.
  sub.reset();
  auto other = std::make_shared<Stage>(10, 10);
  other->addChild(child);
  EXPECT_EQ(other->enterFrameListenerCount(), 0);
}

}  // namespace
}  // namespace platform::display
