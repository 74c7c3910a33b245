/*
 * Tests the validation life cycle of the control base class through two small subclasses. Sized
 * writes its name to a shared log whenever it draws, so the log's order shows which controls the
 * queue validated and when. Follower counts events from a collection that outlives it. Some tests
 * let frame() run the queue, others call validate() directly and read the size at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Control.h"
#include "platform/controls/ListCollection.h"

namespace platform::controls {
namespace {

using Log = std::vector<std::string>;

// Measures itself as 50 x 20 and writes down its initializations and draws.
class Sized : public Control {
 public:
  Sized(std::string name, Log& log) : log_(log) { setName(std::move(name)); }
  std::function<void()> onDraw;
  int initializations = 0;

 protected:
  void initialize() override { ++initializations; }
  void draw() override {
    // The name is logged before onDraw runs, so the log holds the order in which draws start, even
    // when the hook invalidates further controls.
    log_.push_back(name());
    setSizeInternal(valueOrMeasured(explicitWidth(), 50), valueOrMeasured(explicitHeight(), 20), false);
    if (onDraw) onDraw();
  }

 private:
  // Only draw() may use this reference. The fixture's log is destroyed before the display in its
  // base class, which can still hold controls at that moment.
  Log& log_;
};

class ControlBaseTest : public test::ControlsFixture {
 protected:
  Log log;
};

TEST_F(ControlBaseTest, InitializeRunsOnceOnTheFirstArrivalOnAStage) {
  auto c = std::make_shared<Sized>("c", log);
  EXPECT_EQ(c->initializations, 0);
  add(c);
  stage()->removeChild(c.get());
  add(c);
  EXPECT_EQ(c->initializations, 1);
}

TEST_F(ControlBaseTest, TheQueueValidatesParentsBeforeChildrenWhateverTheOrderOfInvalidation) {
  auto parent = add(std::make_shared<Sized>("parent", log));
  auto child = parent->addChild(std::make_shared<Sized>("child", log));
  auto grandchild = child->addChild(std::make_shared<Sized>("grandchild", log));
  frame();
  log.clear();
  // Invalidated deepest first, the reverse of the expected order, so a queue that kept insertion
  // order would fail here.
  grandchild->invalidate();
  child->invalidate();
  parent->invalidate();
  frame();
  EXPECT_EQ(log, (Log{"parent", "child", "grandchild"}));
}

TEST_F(ControlBaseTest, AControlInvalidatedWhileTheQueueRunsIsDrawnInTheSameFrame) {
  auto a = add(std::make_shared<Sized>("a", log));
  auto b = add(std::make_shared<Sized>("b", log));
  frame();
  log.clear();
  // The first draw of a queues b and a again; the second finds redraws at 0 and queues only b.
  // That gives a, b, a, b and lets the run end.
  int redraws = 1;
  // a's drawing invalidates b (already validated this run) and, once, a itself.
  a->onDraw = [&] {
    b->invalidate();
    if (redraws-- > 0) a->invalidate("size");
  };
  a->invalidate();
  frame();
  EXPECT_EQ(log, (Log{"a", "b", "a", "b"}));
  log.clear();
  frame();
  EXPECT_TRUE(log.empty()) << "nothing left for the next frame";
}

TEST_F(ControlBaseTest, AnExplicitSizeWinsOverTheMeasuredOneUntilItIsCleared) {
  auto c = add(std::make_shared<Sized>("c", log));
  c->validate();
  EXPECT_EQ(c->width(), 50);
  EXPECT_EQ(c->height(), 20);
  c->setWidth(120);
  c->validate();
  EXPECT_EQ(c->width(), 120);
  EXPECT_EQ(c->height(), 20);
  EXPECT_EQ(c->scaleX(), 1) << "a size never scales a control";
  c->setWidth(Control::kUnset);
  c->validate();
  EXPECT_EQ(c->width(), 50);
  // Sized still measures 20 and never looks at a minimum itself, so the 30 must come from the base
  // class.
  c->setMinHeight(30);
  c->validate();
  EXPECT_EQ(c->height(), 30);
}

TEST_F(ControlBaseTest, TheMinimumTouchAreaGrowsAroundTheCentre) {
  auto c = add(std::make_shared<Sized>("c", log));
  c->setPosition(100, 100);
  c->validate();  // 50 x 20: centre at (125, 110)
  c->setMinTouchWidth(88);
  c->setMinTouchHeight(88);
  struct Case {
    double x, y;
    bool hits;
  };
  // 88 around the centre (125, 110) reaches 44 each way: x 81 to 169, y 66 to 154. The hits lie
  // just inside opposite corners; x 80 and y 155 lie just outside.
  for (const Case& k : {Case{125, 110, true}, Case{82, 67, true}, Case{167, 153, true}, Case{80, 110, false},
                        Case{125, 155, false}}) {
    SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
    EXPECT_EQ(stage()->hitTestStage(k.x, k.y) == c.get(), k.hits);
  }
}

// A control that follows a collection kept by someone else, with no destructor of its own.
class Follower : public Control {
 public:
  Follower(const std::shared_ptr<ListCollection>& items, int& tally) : tally_(&tally) {
    items->addEventListener(ListCollection::ADD_ITEM, this, &Follower::onAdd);
  }

 private:
  void onAdd(display::Event&) { ++*tally_; }
  // Points to a counter owned by the test, so it can still be read after the follower is gone.
  int* tally_;
};

TEST_F(ControlBaseTest, AControlThatEndsBeforeWhatItListensToIsNeverCalled) {
  auto items = std::make_shared<ListCollection>();
  int tally = 0;
  auto follower = std::make_shared<Follower>(items, tally);
  items->addItem(runtime::Value(1));
  ASSERT_EQ(tally, 1);

  // Drops the only owning reference. A listener left behind would raise the tally to 2 on the next
  // addItem.
  follower.reset();
  items->addItem(runtime::Value(2));
  EXPECT_EQ(tally, 1);
  EXPECT_FALSE(items->hasEventListener(ListCollection::ADD_ITEM));
}

}  // namespace
}  // namespace platform::controls
