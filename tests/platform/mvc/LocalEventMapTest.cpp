/*
 * Checks that a LocalEventMap registers handlers on an event bus, lets through the events their
 * parameter type accepts, and takes them off again singly or together. The later tests end the
 * bus, the owner and the map in turn while the others live on, to show that no order of
 * destruction leaves a handler that is still called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/EventBus.h"
#include "platform/mvc/LocalEventMap.h"

namespace {
using platform::display::Event;
using platform::mvc::EventBus;
using platform::mvc::LocalEventMap;

struct NewsEvent : Event {
  using Event::Event;
};
struct OtherEvent : Event {
  using Event::Event;
};

struct Listener {
  std::vector<std::string> heard;
  void onAny(Event& e) { heard.push_back("any:" + e.className() + ":" + e.type()); }
  void onNews(NewsEvent& e) { heard.push_back("news:" + e.type()); }
};

TEST(LocalEventMap, FiltersByExactClassWhenTheHandlerNamesOneAndStopsEverythingAtOnce) {
  auto bus = std::make_shared<EventBus>();
  Listener l;
  LocalEventMap map;
  map.mapListener(bus, "DONE", &l, &Listener::onNews);
  map.mapListener(bus, "DONE", &l, &Listener::onNews);  // the same pair again: no second call
  map.mapListener(bus, "DONE", &l, &Listener::onAny);
  bus->dispatch(std::make_shared<NewsEvent>("DONE"));
  bus->dispatch(std::make_shared<OtherEvent>("DONE"));
  // The NewsEvent reaches both handlers, in the order they were mapped; the OtherEvent reaches
  // just onAny, whose parameter is the base class. Neither event overrides className, so both are
  // heard as "Event".
  EXPECT_EQ(l.heard, (std::vector<std::string>{"news:DONE", "any:Event:DONE", "any:Event:DONE"}));

  map.unmapListener(bus, "DONE", &l, &Listener::onNews);
  l.heard.clear();
  bus->dispatch(std::make_shared<NewsEvent>("DONE"));
  EXPECT_EQ(l.heard, (std::vector<std::string>{"any:Event:DONE"}));

  map.unmapListeners();
  EXPECT_EQ(map.size(), 0u);
  // The bus itself must have let go of the listener, not just the map's own list.
  EXPECT_FALSE(bus->hasEventListener("DONE"));
}

TEST(LocalEventMap, OutlivingItsDispatcherIsHarmless) {
  Listener l;
  LocalEventMap map;
  {
    auto bus = std::make_shared<EventBus>();
    map.mapListener(bus, "DONE", &l, &Listener::onAny);
  }
  map.unmapListeners();
  EXPECT_EQ(map.size(), 0u);
}

// A mediator-like owner whose handler counts into a tally that outlives it.
struct Owner {
  explicit Owner(int& counter) : tally(&counter) {}
  void onAny(Event&) { ++*tally; }
  platform::base::Lifetime& lifetime() { return lifetime_; }
  // Points at the test's own int, so the count can still be read once the owner is gone.
  int* tally;
  platform::base::Lifetime lifetime_;
};

TEST(LocalEventMap, AnOwnerThatEndsBeforeTheMapAndTheBusIsNeverCalled) {
  auto bus = std::make_shared<EventBus>();
  LocalEventMap map;  // kept by someone else, as a context may keep a mediator's map
  int tally = 0;
  auto owner = std::make_unique<Owner>(tally);
  map.mapListener(bus, "DONE", owner.get(), &Owner::onAny);
  bus->dispatch(std::make_shared<NewsEvent>("DONE"));
  ASSERT_EQ(tally, 1);

  // Nothing is unmapped by hand here. If the handler still ran after this, it would read `tally`
  // from a freed Owner.
  owner.reset();
  bus->dispatch(std::make_shared<NewsEvent>("DONE"));
  EXPECT_EQ(tally, 1);
}

TEST(LocalEventMap, AMapThatEndsStopsItsListeners) {
  auto bus = std::make_shared<EventBus>();
  Listener l;
  {
    LocalEventMap map;
    map.mapListener(bus, "DONE", &l, &Listener::onAny);
  }
  bus->dispatch(std::make_shared<NewsEvent>("DONE"));
  EXPECT_TRUE(l.heard.empty());
  EXPECT_FALSE(bus->hasEventListener("DONE"));
}

}  // namespace
