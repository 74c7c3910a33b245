/*
 * Checks pop-ups from the manager that stacks them to the content managers that place them.
 * PopUpManager puts content on the stage, with an overlay beneath it when modal, and keeps a
 * register of what is open. The centred manager and the callout manager open content through it,
 * size or position it, and announce its closing. Overlay taps and the back and escape keys reach
 * just the topmost pop-up. The tests use a simple box as content and count close events through
 * the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/CalloutPopUpContentManager.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/VerticalCenteredPopUpContentManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/KeyboardEvent.h"

namespace platform::controls::test {
namespace {

// A control of a natural size, as a list or a panel would measure itself,
// filled by a quad so that it takes touches.
class Box : public Control {
 public:
  // The fill is the child that takes the touches. It starts at 1 x 1 and gets its real size in
  // draw().
  Box(double w, double h) : naturalWidth(w), naturalHeight(h) {
    addChild(fill_);
    invalidate();
  }
  // Raises the size flag and leaves the measuring to the next validation, so a test has to advance
  // a frame before it reads the new height.
  void setNaturalHeight(double h) {
    naturalHeight = h;
    invalidate(INVALIDATION_FLAG_SIZE);
  }
  double naturalWidth, naturalHeight;

 protected:
  void draw() override {
    // A size set from outside wins over the natural one, which is how a manager can stretch or cut
    // the box. The fill is sized afterwards because it copies the result.
    setSizeInternal(valueOrMeasured(explicitWidth(), naturalWidth), valueOrMeasured(explicitHeight(), naturalHeight));
    fill_->setSize(actualWidth(), actualHeight());
  }

 private:
  std::shared_ptr<display::Quad> fill_ = std::make_shared<display::Quad>(1, 1);
};

class PopUpTest : public ControlsFixture {
 protected:
  PopUpManager& popUps() { return display.service<PopUpManager>(); }
  // Starts counting the close events of a dispatcher and returns an index to pass to count(). The
  // counter is shared with the handler, so it stays in place when the vector grows and lives as
  // long as either holds it.
  int closesOf(display::EventDispatcher& d) {
    auto count = std::make_shared<int>(0);
    listening_.push_back(d.addEventListener(display::Event::CLOSE, [count](display::Event&) { ++*count; }));
    counters.push_back(count);
    return int(counters.size()) - 1;
  }
  int count(int counter) const { return *counters[counter]; }
  // The result tells whether a listener used the key up: true when a pop-up took it, false when it
  // passed through.
  bool pressKey(std::uint32_t code) { return rt.application.keyDown(code); }

  std::vector<std::shared_ptr<int>> counters;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(PopUpTest, AModalPopUpStandsCentredOverAnOverlayThatFollowsTheStage) {
  auto below = add(std::make_shared<display::Quad>(kWidth, kHeight));
  auto box = std::make_shared<Box>(200, 100);

  popUps().addPopUp(box);

  auto* overlay = popUps().overlayFor(box.get());
  ASSERT_NE(overlay, nullptr);
  // The overlay has to sit directly below its own content. Any lower and a pop-up in between would
  // stay uncovered, any higher and it would take the touches meant for the content.
  EXPECT_EQ(stage()->getChildIndex(overlay) + 1, stage()->getChildIndex(box.get()));
  EXPECT_EQ(overlay->width(), kWidth);
  EXPECT_EQ(overlay->height(), kHeight);
  EXPECT_EQ(box->x(), (kWidth - 200) / 2);
  EXPECT_EQ(box->y(), (kHeight - 100) / 2);
  EXPECT_TRUE(popUps().isPopUp(box.get()));
  EXPECT_TRUE(popUps().isTopLevelPopUp(box.get()));
  EXPECT_FALSE(popUps().isPopUp(below.get()));

  // No frame is advanced here, so the overlay and the box must follow the resize at once. The box
  // goes to (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
  stage()->setStageSize(800, 600);
  EXPECT_EQ(overlay->width(), 800);
  EXPECT_EQ(overlay->height(), 600);
  EXPECT_EQ(box->x(), 300);
  EXPECT_EQ(box->y(), 250);
}

TEST_F(PopUpTest, APopUpLeavesTheRegistryWithItsOverlayHoweverItLeavesTheStage) {
  auto viaManager = std::make_shared<Box>(10, 10);
  auto byItself = std::make_shared<Box>(10, 10);
  popUps().addPopUp(viaManager);
  popUps().addPopUp(byItself);
  // Two pop-ups with an overlay each make four children of the stage.
  ASSERT_EQ(stage()->numChildren(), 4);
  EXPECT_FALSE(popUps().isTopLevelPopUp(viaManager.get()));

  // The pop-up is removed behind the manager's back, yet it must leave the register, take its
  // overlay along and hand the top place to the one below.
  byItself->removeFromParent();
  EXPECT_FALSE(popUps().isPopUp(byItself.get()));
  EXPECT_TRUE(popUps().isTopLevelPopUp(viaManager.get()));
  EXPECT_EQ(stage()->numChildren(), 2);

  EXPECT_TRUE(popUps().removePopUp(viaManager.get()));
  EXPECT_EQ(stage()->numChildren(), 0);
  EXPECT_EQ(popUps().numPopUps(), 0);

  // The pop-up is gone already, so a second removal is refused and logged and changes nothing.
  EXPECT_FALSE(popUps().removePopUp(viaManager.get()));
  EXPECT_TRUE(logged("Display object is not a pop-up."));
}

TEST_F(PopUpTest, ATapOnTheOverlayAsksTheContentToClose) {
  auto box = std::make_shared<Box>(200, 100);
  const int closes = closesOf(*box);
  // The second argument asks for an overlay and the third turns centring off. The box therefore
  // stays at the origin and covers 200 x 100, so (50, 50) is on it and (400, 600) is on the
  // overlay.
  popUps().addPopUp(box, true, false);
  advanceFrames(1);

  // Began on the content, ended over the overlay: not a tap on the overlay.
  touchBegan(50, 50);
  touchEnded(400, 600);
  EXPECT_EQ(count(closes), 0);
  // Began on the overlay: a tap wherever it ends.
  touchBegan(400, 600);
  touchEnded(50, 50);
  EXPECT_EQ(count(closes), 1);

  auto loose = std::make_shared<Box>(200, 100);
  const int looseCloses = closesOf(*loose);
  // The first box goes down before the second is added, or its overlay would still lie under the
  // coming tap.
  popUps().removePopUp(box.get());
  popUps().addPopUp(loose, false);
  EXPECT_EQ(popUps().overlayFor(loose.get()), nullptr);
  tap(5, 5);
  EXPECT_EQ(count(looseCloses), 0);
}

TEST_F(PopUpTest, TheCentredManagerFillsTheWidthLessItsMarginsAndCentresVertically) {
  VerticalCenteredPopUpContentManager manager;
  manager.setMargins(24);
  auto content = std::make_shared<Box>(100, 300);

  ASSERT_TRUE(manager.open(content, nullptr));

  EXPECT_TRUE(manager.isOpen());
  EXPECT_NE(popUps().overlayFor(content.get()), nullptr);
  EXPECT_EQ(content->x(), 24);
  EXPECT_EQ(content->width(), kWidth - 48);
  EXPECT_EQ(content->y(), (kHeight - 300) / 2);

  // A content that grows is cut to the room between the margins; a resized stage lays it out again.
  content->setNaturalHeight(5000);
  advanceFrames(1);
  // The content now wants 5000, so it gets the stage height less two margins of 24. Centring that
  // height puts its top at 24, the margin itself.
  EXPECT_EQ(content->height(), kHeight - 48);
  EXPECT_EQ(content->y(), 24);
  stage()->setStageSize(400, 800);
  EXPECT_EQ(content->width(), 400 - 48);
  EXPECT_EQ(content->height(), 800 - 48);
}

// The refusal has to leave both sides untouched: the first content stays registered and the second
// is never given a parent.
TEST_F(PopUpTest, ASecondContentWhileOneIsOpenIsRefused) {
  VerticalCenteredPopUpContentManager manager;
  auto first = std::make_shared<Box>(100, 100);
  auto second = std::make_shared<Box>(100, 100);
  ASSERT_TRUE(manager.open(first, nullptr));

  EXPECT_FALSE(manager.open(second, nullptr));

  EXPECT_TRUE(logged("a content is open already"));
  EXPECT_EQ(manager.content(), first);
  EXPECT_TRUE(popUps().isPopUp(first.get()));
  EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(PopUpTest, EveryWayOfClosingTakesTheContentDownUndisposedAndAnnouncesIt) {
  struct Case {
    const char* name;
    std::function<void(Box&)> close;
  };
  const Case cases[] = {
      {"close()", [](Box&) {}},
      {"overlay tap", [this](Box&) { tap(5, 5); }},
      {"content's own close", [](Box& b) { b.dispatchEventWith(display::Event::CLOSE); }},
      {"taken off the stage", [](Box& b) { b.removeFromParent(); }},
      {"back key", [this](Box&) { pressKey(runtime::KeyboardEvent::BACK); }},
      {"escape", [this](Box&) { pressKey(runtime::KeyboardEvent::ESCAPE); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VerticalCenteredPopUpContentManager manager;
    const int closes = closesOf(manager);
    auto content = std::make_shared<Box>(100, 100);
    ASSERT_TRUE(manager.open(content, nullptr));

    c.close(*content);
    // The other cases have closed the manager by now. Calling close() just when it is open keeps
    // the check for exactly one close event the same in each case.
    if (manager.isOpen()) manager.close();

    EXPECT_FALSE(manager.isOpen());
    EXPECT_EQ(count(closes), 1);
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_EQ(popUps().numPopUps(), 0);
    EXPECT_EQ(stage()->numChildren(), 0);
    // Not disposed: the same content opens again.
    EXPECT_TRUE(manager.open(content, nullptr));
    manager.close();
  }
}

TEST_F(PopUpTest, TheBackKeyClosesOnlyTheTopPopUpAndGoesNoFurther) {
  int screenSaw = 0;
  // Stands for a screen that listens for keys beneath the pop-ups. A key used by a pop-up must not
  // reach it, so its count rises only for keys that pass through.
  const auto listening = rt.application.addEventListener(runtime::KeyboardEvent::KEY_DOWN, [&](display::Event&) { ++screenSaw; });
  VerticalCenteredPopUpContentManager panel, picker;
  auto panelContent = std::make_shared<Box>(300, 300);
  auto pickerContent = std::make_shared<Box>(200, 200);
  ASSERT_TRUE(panel.open(panelContent, nullptr));
  ASSERT_TRUE(picker.open(pickerContent, panelContent.get()));

  // The picker was opened last and takes the key, which leaves the panel for the next press.
  EXPECT_TRUE(pressKey(runtime::KeyboardEvent::BACK));
  EXPECT_FALSE(picker.isOpen());
  EXPECT_TRUE(panel.isOpen());
  EXPECT_EQ(screenSaw, 0);

  // Other keys pass untouched.
  EXPECT_FALSE(pressKey('A'));
  EXPECT_TRUE(panel.isOpen());
  EXPECT_EQ(screenSaw, 1);

  EXPECT_TRUE(pressKey(runtime::KeyboardEvent::ESCAPE));
  EXPECT_FALSE(panel.isOpen());
  EXPECT_EQ(screenSaw, 1);
  // No pop-up is left, so the back key goes through to the screen.
  EXPECT_FALSE(pressKey(runtime::KeyboardEvent::BACK));
  EXPECT_EQ(screenSaw, 2);
}

TEST_F(PopUpTest, ATapOutsideAPickerOverAPanelClosesOnlyThePicker) {
  VerticalCenteredPopUpContentManager panel, picker;
  // Keeps the picker's content at least 100 from the sides, so the tap at (5, 5) lands on its
  // overlay.
  picker.setMargins(100);
  ASSERT_TRUE(panel.open(std::make_shared<Box>(300, 300), nullptr));
  ASSERT_TRUE(picker.open(std::make_shared<Box>(200, 200), nullptr));

  tap(5, 5);

  EXPECT_FALSE(picker.isOpen());
  EXPECT_TRUE(panel.isOpen());
}

TEST_F(PopUpTest, TheCalloutStandsBelowItsSourceOrAboveWhenThereIsNoRoom) {
  KitDefaults::calloutStagePadding = {16, 16, 16, 16};
  struct Case {
    const char* name;
    double sourceY;
    // The arrow sits on the side that faces the source: on top when the callout stands below it,
    // at the bottom when above.
    Callout::ArrowPosition arrow;
    bool below;
  };
  const Case cases[] = {
      {"room below", 100, Callout::ArrowPosition::Top, true},
      {"near the bottom", 1000, Callout::ArrowPosition::Bottom, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto source = add(std::make_shared<Box>(100, 60));
    source->setPosition(600 - 50, c.sourceY);  // near the right edge
    advanceFrames(1);
    CalloutPopUpContentManager manager;
    auto content = std::make_shared<Box>(300, 400);

    ASSERT_TRUE(manager.open(content, source.get()));

    auto callout = manager.callout();
    ASSERT_TRUE(callout);
    EXPECT_EQ(content->parent(), callout.get());
    EXPECT_EQ(callout->arrowPosition(), c.arrow);
    // Takes the callout's edge nearest the source. Below a source at y 100 and 60 high its top is
    // at 160, and above a source at 1000 its bottom is at 1000.
    const double edge = c.below ? callout->y() : callout->y() + callout->height();
    EXPECT_EQ(edge, c.below ? c.sourceY + 60 : c.sourceY);
    // Pushed in from the right edge by the stage padding.
    EXPECT_EQ(callout->x() + callout->width(), kWidth - 16);

    manager.close();
    EXPECT_EQ(content->parent(), nullptr);
    source->removeFromParent();
  }
}

TEST_F(PopUpTest, AContainerPopUpHoldsTheFocusScopeWhileItIsOpen) {
  auto& focus = display.service<FocusManager>();
  auto field = add(std::make_shared<display::Quad>(10, 10));
  ASSERT_TRUE(focus.setFocus(field.get()));
  // A plain container with a child that can hold the focus, so there is something to focus inside
  // the scope of the pop-up.
  auto panel = std::make_shared<display::Sprite>();
  auto inner = panel->addChild(std::make_shared<display::Quad>(10, 10));
  int changes = 0;
  const auto listening = focus.addEventListener(display::Event::CHANGE, [&](display::Event&) { ++changes; });

  popUps().addPopUp(panel);
  EXPECT_EQ(focus.activeScope(), panel.get());
  EXPECT_EQ(focus.focus(), nullptr);
  // The field lies outside the active scope, so it is refused the focus until the panel is gone.
  EXPECT_FALSE(focus.setFocus(field.get()));
  EXPECT_TRUE(focus.setFocus(inner.get()));

  popUps().removePopUp(panel.get());
  EXPECT_EQ(focus.activeScope(), stage().get());
  EXPECT_EQ(focus.focus(), field.get());
  // Opening clears the focus, the inner quad takes it, and closing gives it back to the field. The
  // refused attempt in between is not announced.
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace platform::controls::test
