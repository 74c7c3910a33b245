/*
 * Checks how a stage turns touches into events. A hit test picks the target when a touch begins,
 * the event travels from there up through the ancestors, and later calls with the same id stay
 * with that target until the touch ends. The fixture builds a fresh tree for each test, and a
 * parameterised fixture on top of it changes one property and looks at where a tap then lands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace platform::display {
namespace {

std::string nameOf(EventDispatcher* d) {
  // The cast gives null for a null pointer as well as for a dispatcher that is no display object,
  // so both are reported as "?".
  auto* o = dynamic_cast<DisplayObject*>(d);
  return o ? o->name() : "?";
}

// Hands back the pointer it was given, so that an object can be made and named within one member
// initialiser.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> o, const std::string& name) {
  o->setName(name);
  return o;
}

// stage > row (at 50,50) > button (quad 0..40 inside the row); the row's own
// background quad lies under the button.
class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage->addChild(row);
    row->setPosition(50, 50);
    // Later children lie in front. With the button added first, the background would cover it and
    // take its taps.
    row->addChild(background);
    row->addChild(button);
  }
  std::shared_ptr<Stage> stage = named(std::make_shared<Stage>(400, 400), "stage");
  std::shared_ptr<Sprite> row = named(std::make_shared<Sprite>(), "row");
  std::shared_ptr<Quad> background = named(std::make_shared<Quad>(200, 100), "background");
  std::shared_ptr<Quad> button = named(std::make_shared<Quad>(40, 40), "button");
};

TEST_F(TouchTest, ATouchBubblesToTheAncestorsAndIsFoundByTargetAndPhase) {
  std::vector<std::string> heard;
  const auto listening = row->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    const Touch* began = te.getTouch(row.get(), TouchPhase::Began);
    // A failed ASSERT leaves this lambda only and the test body goes on; the missing entry in
    // heard then fails the comparison at the end.
    ASSERT_NE(began, nullptr);
    EXPECT_EQ(began->target.lock(), button);
    EXPECT_EQ(te.getTouch(row.get(), TouchPhase::Ended), nullptr);
    EXPECT_EQ(te.getTouch(background.get()), nullptr);  // a sibling under the button is not touched
    // The row sits at (50, 50), so the stage point (60, 65) is (10, 15) inside it.
    const Point local = began->getLocation(row.get());
    EXPECT_EQ(local, (Point{10, 15}));
    heard.push_back("row<-" + nameOf(e.target()));
  });
  const auto listening2 = stage->addEventListener(TouchEvent::TOUCH, [&](Event& e) { heard.push_back("stage<-" + nameOf(e.target())); });
  stage->touchBegan(1, 60, 65, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"row<-button", "stage<-button"}));
}

struct HitCase {
  const char* what;
  std::function<void(DisplayObject& button, DisplayObject& row)> change;
  const char* expected;  // the target of a tap on the button
};

// TouchTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class HitRuleTest : public TouchTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRuleTest, TapLandsOn) {
  GetParam().change(*button, *row);
  DisplayObject* hit = stage->hitTestStage(60, 60);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), GetParam().expected) << GetParam().what;
}

// An untouchable container takes its whole subtree out of the hit test, so not even the background
// gets the tap. The cases are named by index because their descriptions contain spaces, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(
    Rules, HitRuleTest,
    ::testing::Values(HitCase{"plain", [](DisplayObject&, DisplayObject&) {}, "button"},
                      HitCase{"alpha 0 still takes taps", [](DisplayObject& b, DisplayObject&) { b.setAlpha(0); },
                              "button"},
                      HitCase{"invisible passes", [](DisplayObject& b, DisplayObject&) { b.setVisible(false); },
                              "background"},
                      HitCase{"untouchable passes", [](DisplayObject& b, DisplayObject&) { b.setTouchable(false); },
                              "background"},
                      HitCase{"untouchable container passes to the stage",
                              [](DisplayObject&, DisplayObject& r) { r.setTouchable(false); }, "stage"},
                      HitCase{"scaled to nothing passes", [](DisplayObject& b, DisplayObject&) { b.setScaleX(0); },
                              "background"}),
    [](const auto& testCase) { return std::to_string(testCase.index); });

TEST_F(TouchTest, AZeroScaleObjectIsNotHitAnywhereElse) {
  // A scale of 0 has no inverse, so a stage point cannot be mapped into the button. It must be hit
  // neither far away nor at (50, 50), the point it has shrunk to.
  button->setScale(0);
  EXPECT_EQ(stage->hitTestStage(300, 300), stage.get());
  EXPECT_EQ(stage->hitTestStage(50, 50)->name(), "background");
}

TEST_F(TouchTest, AMovingTouchKeepsTheTargetItBeganOn) {
  std::vector<TouchPhase> phases;
  const auto listening = button->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    // The touch is found by the target it began on and not by where the finger is now, so this
    // holds for the two moves off the button as well.
    const Touch* t = static_cast<TouchEvent&>(e).getTouch(button.get());
    ASSERT_NE(t, nullptr);
    phases.push_back(t->phase);
  });
  stage->touchBegan(3, 60, 60, 0);
  stage->touchMoved(3, 200, 120, 16);  // over the background now
  stage->touchMoved(3, 390, 390, 32);  // over the bare stage
  stage->touchEnded(3, 390, 390, 48);
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}));
  EXPECT_EQ(stage->activeTouchCount(), 0);
}

TEST_F(TouchTest, OtherTouchesTravelAsStationaryInTheSameEvent) {
  std::vector<std::size_t> counts;
  const auto listening = stage->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    counts.push_back(te.touches().size());
    if (te.touches().size() == 2) {
      // A null target sets no restriction, so the search goes by phase and id alone.
      EXPECT_NE(te.getTouch(nullptr, TouchPhase::Stationary, 1), nullptr);
      EXPECT_NE(te.getTouch(nullptr, TouchPhase::Began, 2), nullptr);
    }
  });
  stage->touchBegan(1, 60, 60, 0);
  stage->touchBegan(2, 300, 300, 5);
  // The second touch brings one event carrying both touches, not one event for each.
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2}));
}

TEST_F(TouchTest, AClaimedTouchNamesItsClaimantUntilItEnds) {
  stage->touchBegan(7, 60, 60, 0);
  EXPECT_EQ(stage->touchClaimant(7), nullptr);
  // The claimant need not be the target: the touch began on the button, and the row claims it.
  stage->claimTouch(7, row.get());
  EXPECT_EQ(stage->touchClaimant(7), row.get());
  stage->touchEnded(7, 60, 60, 10);
  EXPECT_EQ(stage->touchClaimant(7), nullptr);
  stage->touchBegan(7, 60, 60, 500);  // the same id again starts unclaimed
  EXPECT_EQ(stage->touchClaimant(7), nullptr);
}

}  // namespace
}  // namespace platform::display
