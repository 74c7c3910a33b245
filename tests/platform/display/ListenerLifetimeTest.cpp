#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform::display {
namespace {

constexpr std::string_view kPing = "ping";

// An owner whose handler counts into a tally that outlives it, so a call after
// its end shows up as a count (and, under a sanitizer, as a use after free).
class Listening : public Sprite {
 public:
  explicit Listening(int& tally) : tally_(&tally) {}
  void onPing(Event&) { ++*tally_; }

 private:
  int* tally_;
};

struct PlainOwner {
  int calls = 0;
  void onPing(Event&) { ++calls; }
  Lifetime& lifetime() { return lifetime_; }
  Lifetime lifetime_;
};

TEST(ListenerLifetimeTest, AnOwnerThatEndsBeforeItsDispatcherIsNeverCalled) {
  auto source = std::make_shared<Sprite>();
  int tally = 0;
  auto owner = std::make_shared<Listening>(tally);
  source->addEventListener(kPing, owner.get(), &Listening::onPing);
  source->dispatchEventWith(kPing);
  EXPECT_EQ(tally, 1);

  owner.reset();
  source->dispatchEventWith(kPing);
  EXPECT_EQ(tally, 1);
  EXPECT_FALSE(source->hasEventListener(kPing));
}

TEST(ListenerLifetimeTest, ADispatcherThatEndsFirstLeavesItsOwnersSafe) {
  PlainOwner owner;
  auto source = std::make_shared<Sprite>();
  source->addEventListener(kPing, &owner, &PlainOwner::onPing);
  auto plain = source->addEventListener(kPing, [](Event&) {});
  source.reset();
  EXPECT_FALSE(plain.active());
  plain.reset();        // ends nothing, and does not reach the gone table
  owner.lifetime().end();  // the same for the owner's held subscription
  EXPECT_EQ(owner.lifetime().size(), 0u);
}

TEST(ListenerLifetimeTest, APlainListenerRunsWhileItsSubscriptionIsHeld) {
  EventDispatcher d;
  int calls = 0;
  Subscription held = d.addEventListener(kPing, [&](Event&) { ++calls; });
  d.dispatchEventWith(kPing);
  Subscription moved = std::move(held);
  EXPECT_FALSE(held.active());
  EXPECT_TRUE(moved.active());
  d.dispatchEventWith(kPing);
  moved = Subscription();  // assigning over a subscription ends its listener
  d.dispatchEventWith(kPing);
  EXPECT_EQ(calls, 2);

  d.addEventListener(kPing, [&](Event&) { ++calls; }).detach();
  d.dispatchEventWith(kPing);
  EXPECT_EQ(calls, 3);  // a detached listener stays with its dispatcher
}

TEST(ListenerLifetimeTest, AListenerThatEndsItselfWhileRunningFinishesItsCall) {
  EventDispatcher d;
  std::vector<int> heard;
  Subscription self;
  self = d.addEventListener(kPing, [&](Event&) {
    self.reset();
    heard.push_back(1);  // the function and what it captured are still there
  });
  d.dispatchEventWith(kPing);
  d.dispatchEventWith(kPing);
  EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(ListenerLifetimeTest, RemovingByNameLeavesNothingToGrowInTheOwner) {
  EventDispatcher d;
  PlainOwner owner;
  for (int i = 0; i < 1000; ++i) {
    d.addEventListener(kPing, &owner, &PlainOwner::onPing);
    d.removeEventListener(kPing, &owner, &PlainOwner::onPing);
  }
  EXPECT_LT(owner.lifetime().size(), 40u);
  d.addEventListener(kPing, &owner, &PlainOwner::onPing);
  d.dispatchEventWith(kPing);
  EXPECT_EQ(owner.calls, 1);
}

TEST(ListenerLifetimeTest, ListenersChangeHookSeesFirstAndLastListenerOfAType) {
  struct Watched : EventDispatcher {
    std::vector<std::string> changes;
    void listenersChanged(std::string_view type) override {
      changes.push_back(std::string(type) + (hasEventListener(type) ? "+" : "-"));
    }
  } d;
  {
    auto a = d.addEventListener(kPing, [](Event&) {});
    auto b = d.addEventListener(kPing, [](Event&) {});
  }
  EXPECT_EQ(d.changes, (std::vector<std::string>{"ping+", "ping-"}));
}

TEST(GuardTest, AGuardedClosureDoesNothingOnceItsLifetimeOrObjectHasEnded) {
  int calls = 0;
  std::function<int(int)> viaLifetime;
  {
    Lifetime life;
    viaLifetime = base::guard(life, [&](int v) { return ++calls + v; });
    EXPECT_EQ(viaLifetime(10), 11);
  }
  EXPECT_EQ(viaLifetime(10), 0);  // a default value once the lifetime is over

  auto object = std::make_shared<int>(7);
  std::function<void()> viaObject = base::guard(std::weak_ptr<int>(object), [&] { ++calls; });
  viaObject();
  object.reset();
  viaObject();
  EXPECT_EQ(calls, 2);

  Lifetime reused;
  auto before = base::guard(reused, [&] { ++calls; });
  reused.end();
  auto after = base::guard(reused, [&] { ++calls; });
  before();
  after();
  EXPECT_EQ(calls, 3);  // only the closure made after the end runs
}

}  // namespace
}  // namespace platform::display

namespace platform::display {
namespace {

TEST(ListenerLifetimeTest, ListenAddsTheListenerOnceWhileOnAndRemovesItOff) {
  PlainOwner owner;
  auto source = std::make_shared<Sprite>();
  source->listen(true, kPing, &owner, &PlainOwner::onPing);
  source->listen(true, kPing, &owner, &PlainOwner::onPing);
  source->dispatchEventWith(kPing);
  EXPECT_EQ(owner.calls, 1) << "a second listen while on adds nothing";
  source->listen(false, kPing, &owner, &PlainOwner::onPing);
  source->dispatchEventWith(kPing);
  EXPECT_EQ(owner.calls, 1);
  EXPECT_FALSE(source->hasEventListener(kPing, &owner, &PlainOwner::onPing));
}

}  // namespace
}  // namespace platform::display
