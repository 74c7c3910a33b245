/*
 * These tests pin down when display objects and plain dispatchers send events, to whom and in what
 * order. The fixture builds a small tree on a stage plus a loose subtree, then attaches a log that
 * turns each heard event into one line, so a test moves objects and compares the whole sequence
 * with take(). The dispatcher tests below it need no tree, apart from the one on propagation, and
 * check duplicates, priority and changes made during a dispatch. Expected lists are exact, so an
 * extra, lost or reordered event fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::display {
namespace {

std::shared_ptr<Sprite> sprite(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

// Falls back from the object's name to its class name, and to "?" when the dispatcher is no
// DisplayObject and the cast gives null.
std::string nameOf(EventDispatcher* d) {
  auto* o = dynamic_cast<DisplayObject*>(d);
  return o ? (o->name().empty() ? o->className() : o->name()) : "?";
}

// Records "type@currentTarget<-target" for each event an object hears.
class EventLog {
 public:
  // The listeners capture this, so the log must stay at its address while they are subscribed.
  // Listening keeps the subscriptions for as long as the log lives.
  void watch(DisplayObject& o) {
    for (auto type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
      listening.push_back(o.addEventListener(type, [this](Event& e) {
        lines.push_back(e.type() + "@" + nameOf(e.currentTarget()) + "<-" + nameOf(e.target()));
      }));
  }
  // Hands over the lines and leaves the log empty, so the next take() shows only what happened
  // since this one.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
  std::vector<Subscription> listening;
};

// stage > a > b, and a loose subtree c > d.
class EventRulesTest : public ::testing::Test {
 protected:
  // The log is attached last, so the events of building the tree are not recorded and a test
  // starts with an empty log.
  void SetUp() override {
    stage->setName("stage");
    stage->addChild(a);
    a->addChild(b);
    c->addChild(d);
    // The casts give the list one element type, as Stage* and Sprite* would not deduce to a common
    // one.
    for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(a.get()),
                             static_cast<DisplayObject*>(b.get()), static_cast<DisplayObject*>(c.get()),
                             static_cast<DisplayObject*>(d.get())})
      log.watch(*o);
  }
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
  std::shared_ptr<Sprite> a = sprite("a"), b = sprite("b"), c = sprite("c"), d = sprite("d");
  EventLog log;
};

TEST_F(EventRulesTest, AddedAndRemovedBubbleFromTheObjectOnlyAndStageEventsReachTheSubtree) {
  // The added event climbs from c to the stage and keeps c as its target. The stage event goes to
  // c and d separately, parent first, each being its own target, so a and b hear nothing of it.
  b->addChild(c);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"added@c<-c", "added@b<-c", "added@a<-c", "added@stage<-c",
                                                  "addedToStage@c<-c", "addedToStage@d<-d"}));
  // The former parents still hear the removal, although c no longer belongs to them afterwards.
  c->removeFromParent();
  EXPECT_EQ(log.take(), (std::vector<std::string>{"removed@c<-c", "removed@b<-c", "removed@a<-c",
                                                  "removed@stage<-c", "removedFromStage@c<-c",
                                                  "removedFromStage@d<-d"}));
}

TEST_F(EventRulesTest, StageEventsOnlyWhenTheMoveJoinsOrLeavesAStage) {
  auto loose = sprite("loose");
  // SetUp watches only its five objects, so this one has to be added to the log by hand.
  log.watch(*loose);
  loose->addChild(c);  // off the stage: no stage events
  EXPECT_EQ(log.take(), (std::vector<std::string>{"added@c<-c", "added@loose<-c"}));
  a->addChild(loose);  // the whole subtree joins
  EXPECT_EQ(log.take(), (std::vector<std::string>{"added@loose<-loose", "added@a<-loose", "added@stage<-loose",
                                                  "addedToStage@loose<-loose", "addedToStage@c<-c",
                                                  "addedToStage@d<-d"}));
  a->addChild(loose);  // already there: a reorder, no events
  EXPECT_TRUE(log.take().empty());
  loose->removeFromParent();
  // The list below covers both removals. The first gives three bubbling and three stage events,
  // the second just two, because loose has already left the stage and c has only loose above it.
  loose->removeChild(c.get());  // off the stage again: only "removed"
  EXPECT_EQ(log.take(),
            (std::vector<std::string>{"removed@loose<-loose", "removed@a<-loose", "removed@stage<-loose",
                                      "removedFromStage@loose<-loose", "removedFromStage@c<-c",
                                      "removedFromStage@d<-d", "removed@c<-c", "removed@loose<-c"}));
}

TEST_F(EventRulesTest, MovingAChildToAnotherContainerSendsRemovedThenAdded) {
  a->addChild(c);
  // Drops the events of the first addChild so that only the move is compared.
  log.take();
  // Both containers are on the same stage, yet the subtree leaves it and joins it again. All five
  // events of the removal come before the six of the adding.
  b->addChild(c);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"removed@c<-c", "removed@a<-c", "removed@stage<-c",
                                                  "removedFromStage@c<-c", "removedFromStage@d<-d",
                                                  "added@c<-c", "added@b<-c", "added@a<-c", "added@stage<-c",
                                                  "addedToStage@c<-c", "addedToStage@d<-d"}));
  EXPECT_EQ(c->parent(), b.get());
  // An index of -1 means not a child; the one child left in a is b.
  EXPECT_EQ(a->getChildIndex(c.get()), -1);
  EXPECT_EQ(a->numChildren(), 1);
}

struct Handler {
  int calls = 0;
  void onEvent(Event&) { ++calls; }
  Lifetime& lifetime() { return lifetime_; }
  Lifetime lifetime_;
};

// A listener is identified by event type, owner and method together. The second add differs only
// in priority and so makes no second entry, while the other owner counts separately. One removal
// is then enough to silence h.
TEST(EventDispatcherTest, TheSameOwnerAndMethodAddedTwiceRunsOnce) {
  EventDispatcher d;
  Handler h, other;
  d.addEventListener("change", &h, &Handler::onEvent);
  d.addEventListener("change", &h, &Handler::onEvent, 5);
  d.addEventListener("change", &other, &Handler::onEvent);
  d.dispatchEventWith("change");
  EXPECT_EQ(h.calls, 1);
  EXPECT_EQ(other.calls, 1);
  d.removeEventListener("change", &h, &Handler::onEvent);
  d.dispatchEventWith("change");
  EXPECT_EQ(h.calls, 1);
  EXPECT_EQ(other.calls, 2);
}

TEST(EventDispatcherTest, HigherPriorityFirstThenInOrderOfAdding) {
  EventDispatcher d;
  std::vector<std::string> order;
  std::vector<Subscription> held;
  auto add = [&](const std::string& tag, int priority) {
    // The tag is captured by value because the parameter is gone once add returns; order outlives
    // the listeners' use and is captured by reference.
    held.push_back(d.addEventListener("change", [&order, tag](Event&) { order.push_back(tag); }, priority));
  };
  add("0a", 0);
  add("5a", 5);
  add("-1", -1);
  add("5b", 5);
  add("0b", 0);
  d.dispatchEventWith("change");
  EXPECT_EQ(order, (std::vector<std::string>{"5a", "5b", "0a", "0b", "-1"}));
}

TEST(EventDispatcherTest, ListenersRemovedDuringADispatchAreNotCalledAndAddedOnesWait) {
  EventDispatcher d;
  std::vector<std::string> order;
  // Declared ahead of the first listener, whose body refers to both before either has been
  // assigned.
  Subscription second, late;
  auto first = d.addEventListener("change", [&](Event&) {
    order.push_back("first");
    // At this point second is registered and next in line, so its absence from the result shows
    // that removal acts within the running dispatch.
    second.reset();
    late = d.addEventListener("change", [&](Event&) { order.push_back("late"); });
  });
  second = d.addEventListener("change", [&](Event&) { order.push_back("second"); });
  d.dispatchEventWith("change");
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
}

TEST(EventDispatcherTest, StopPropagationEndsBubblingAfterTheCurrentObject) {
  auto stage = std::make_shared<Stage>(10, 10);
  auto parent = stage->addChild(sprite("parent"));
  auto child = parent->addChild(sprite("child"));
  std::vector<std::string> heard;
  const auto listening = child->addEventListener("tap", [&](Event& e) {
    heard.push_back("child");
    e.stopPropagation();
  });
  const auto listening2 = child->addEventListener("tap", [&](Event&) { heard.push_back("child2"); });
  const auto listening3 = parent->addEventListener("tap", [&](Event&) { heard.push_back("parent"); });
  // The true asks for bubbling. Without it the parent would not be reached anyway and the test
  // would show nothing about stopping.
  child->dispatchEventWith("tap", true);
  EXPECT_EQ(heard, (std::vector<std::string>{"child", "child2"}));
}

}  // namespace
}  // namespace platform::display
