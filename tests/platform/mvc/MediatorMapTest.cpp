/*
 * Checks when a MediatorMap creates mediators for a view, what it gives them, and how it ends
 * them. The recorder mediators write a tagged entry to the shared journal on each call that
 * matters, so the tests compare whole sequences across several mediators. Mapping comes first,
 * then mediate, then unmediate or the end of the map itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/mvc/LocalEventMap.h"
#include "platform/mvc/MediatorMap.h"

namespace {
using platform::display::DisplayObject;
using platform::display::Sprite;
using platform::mvc::EventBus;
using platform::mvc::IMediator;
using platform::mvc::LocalEventMap;
using platform::mvc::Logger;
using platform::mvc::MediatorMap;

struct ScreenView : Sprite {};
struct ListView : Sprite {};
struct SpecialScreenView : ScreenView {};

// Kept outside the mediators because the map creates them and may drop them before a test looks at
// what happened.
std::vector<std::string> journal;

// Records what the map does to it, and what it had been given when.
template <char Tag>
struct Recorder : IMediator {
  std::shared_ptr<LocalEventMap> map;
  std::shared_ptr<EventBus> bus;
  std::shared_ptr<DisplayObject> view;
  void setEventMap(std::shared_ptr<LocalEventMap> m) override { map = std::move(m); }
  void setEventDispatcher(std::shared_ptr<EventBus> b) override { bus = std::move(b); }
  void setViewComponent(std::shared_ptr<DisplayObject> v) override {
    view = std::move(v);
    // The map calls this with a view at the start and with null at the end, and the two are told
    // apart here: "s:view" against "s:cleared".
    journal.push_back(std::string(1, Tag) + (view ? ":view" : ":cleared"));
  }
  void initialize() override {
    // Says "unwired" unless the event map, the bus and the view have all arrived, so initialising
    // too early fails the comparison.
    journal.push_back(std::string(1, Tag) + (map && bus && view ? ":initialize" : ":initialize unwired"));
  }
  void destroy() override { journal.push_back(std::string(1, Tag) + (view ? ":destroy" : ":destroy without view")); }
};
using ScreenMediator = Recorder<'s'>;
using ScreenStatsMediator = Recorder<'t'>;
using ListMediator = Recorder<'l'>;

class MediatorMapTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Logger logger;
  // Declared before the map, which is built from the bus and the logger and so must also be
  // destroyed before them.
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  MediatorMap map{bus, logger};
};

TEST_F(MediatorMapTest, OneMediatorPerViewAndMappingByExactClass) {
  map.map<ScreenView>().toMediator<ScreenMediator>().toMediator<ScreenStatsMediator>();
  map.map<ListView>().toMediator<ListMediator>();
  auto screen = std::make_shared<ScreenView>();
  map.mediate(screen);
  map.mediate(screen);  // offered again while mediated: nothing new
  EXPECT_EQ(journal, (std::vector<std::string>{"s:view", "s:initialize", "t:view", "t:initialize"}));
  ASSERT_EQ(map.mediatorsOf(screen.get()).size(), 2u);
  // mediatorsOf gives the base type. The cast holds because the mediators come in mapping order,
  // so index 0 is the ScreenMediator.
  EXPECT_EQ(std::static_pointer_cast<ScreenMediator>(map.mediatorsOf(screen.get())[0])->bus, bus);

  auto special = std::make_shared<SpecialScreenView>();
  auto plain = std::make_shared<Sprite>();
  // Its class derives from the mapped ScreenView, yet it gets no mediator: a mapping does not
  // extend to subclasses.
  map.mediate(special);
  map.mediate(plain);
  EXPECT_TRUE(map.mediatorsOf(special.get()).empty());
  EXPECT_TRUE(map.mediatorsOf(plain.get()).empty());

  journal.clear();
  map.unmediate(screen.get());
  // The view is cleared after destroy, so a mediator can still reach its view while it shuts down.
  // The first mediator is finished before the second begins.
  EXPECT_EQ(journal, (std::vector<std::string>{"s:destroy", "s:cleared", "t:destroy", "t:cleared"}));
  EXPECT_TRUE(map.mediatorsOf(screen.get()).empty());
  map.unmediate(screen.get());  // nothing left to end
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(MediatorMapTest, AViewOfferedBeforeItsMappingGetsAMediatorOnlyWhenOfferedAgain) {
  auto screen = std::make_shared<ScreenView>();
  map.mediate(screen);
  map.map<ScreenView>().toMediator<ScreenMediator>();
  EXPECT_TRUE(map.mediatorsOf(screen.get()).empty());
  // Ending a view that never had a mediator must do nothing, as the empty journal shows.
  map.unmediate(screen.get());
  EXPECT_TRUE(journal.empty());
  map.mediate(screen);
  EXPECT_EQ(map.mediatorsOf(screen.get()).size(), 1u);
}

TEST_F(MediatorMapTest, AViewMediatedAgainGetsANewMediator) {
  map.map<ScreenView>().toMediator<ScreenMediator>();
  auto screen = std::make_shared<ScreenView>();
  map.mediate(screen);
  auto first = map.mediatorsOf(screen.get()).at(0);
  map.unmediate(screen.get());
  map.mediate(screen);
  // Holding `first` keeps the old mediator's memory in use, so the new one cannot land at the same
  // address and the comparison is meaningful.
  EXPECT_NE(map.mediatorsOf(screen.get()).at(0), first);
}

TEST_F(MediatorMapTest, EndsTheMediatorsStillAliveWhenItEnds) {
  auto screen = std::make_shared<ScreenView>();
  {
    MediatorMap shortLived{bus, logger};
    shortLived.map<ScreenView>().toMediator<ScreenMediator>();
    shortLived.mediate(screen);
    // Removes the entries from the start, so what follows comes from the map's destructor alone.
    journal.clear();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"s:destroy", "s:cleared"}));
}

}  // namespace
