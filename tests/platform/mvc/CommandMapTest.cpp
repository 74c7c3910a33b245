/*
 * Checks a map that runs command objects when events pass through a bus. A mapping is chosen by
 * the event's type string together with its exact class; each match creates a new command, gives
 * it the event and executes it before the dispatch returns. The commands here note in static lists
 * what ran, the command itself and its event, and the tests read those lists afterwards. The
 * fixture empties them before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Logger.h"

namespace {
using platform::display::Event;
using platform::mvc::CommandMap;
using platform::mvc::EventBus;
using platform::mvc::ICommand;
using platform::mvc::Logger;

// Three event classes that share the type "LISTS_EVENT", as feature events do.
struct CarEvent : Event {
  explicit CarEvent(std::string type) : Event(std::move(type)) {}
};
struct AlbumEvent : Event {
  explicit AlbumEvent(std::string type) : Event(std::move(type)) {}
};
struct WikiEvent : Event {
  explicit WikiEvent(std::string type) : Event(std::move(type)) {}
};
// A dynamic_cast to CarEvent would accept this class, so it tells an exact comparison of classes
// from one that lets subclasses through.
struct SpecialCarEvent : CarEvent {
  using CarEvent::CarEvent;
};

// The lists are static because the map creates the commands, so a test has no chance to hand them
// a place to write to.
struct Trace {
  static inline std::vector<std::string> ran;
  // Kept alive so that two commands cannot share an address.
  static inline std::vector<std::shared_ptr<ICommand>> objects;
  static inline std::vector<std::shared_ptr<Event>> events;
};

// The tag makes two command types out of one event class and shows in the trace which of them ran,
// as in "c:LISTS_EVENT".
template <class E, char Tag>
struct Recording : ICommand {
  std::shared_ptr<E> event;
  void execute() override {
    Trace::ran.push_back(std::string(1, Tag) + ":" + event->type());
    // This works only for an object owned by a shared_ptr, so the map has to create its commands
    // that way.
    Trace::objects.push_back(shared_from_this());
    Trace::events.push_back(event);
  }
};
using CarList = Recording<CarEvent, 'c'>;
using CarListAgain = Recording<CarEvent, 'C'>;
using AlbumList = Recording<AlbumEvent, 'a'>;
using WikiList = Recording<WikiEvent, 'w'>;

class CommandMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace::ran.clear();
    Trace::objects.clear();
    Trace::events.clear();
  }
  Logger logger;
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  // Declared after the bus and the logger because its initialiser uses both; it is also destroyed
  // before them.
  CommandMap map{bus, logger};
};

TEST_F(CommandMapTest, ChoosesByTypeAndExactClass) {
  map.map<CarEvent>("LISTS_EVENT").toCommand<CarList>();
  map.map<AlbumEvent>("LISTS_EVENT").toCommand<AlbumList>();
  map.map<WikiEvent>("LISTS_EVENT").toCommand<WikiList>();
  map.map<CarEvent>("ADD_EVENT").toCommand<CarList>();

  struct Case {
    std::shared_ptr<Event> event;
    std::vector<std::string> ran;
  };
  const std::vector<Case> cases = {
      {std::make_shared<CarEvent>("LISTS_EVENT"), {"c:LISTS_EVENT"}},
      {std::make_shared<AlbumEvent>("LISTS_EVENT"), {"a:LISTS_EVENT"}},
      {std::make_shared<WikiEvent>("LISTS_EVENT"), {"w:LISTS_EVENT"}},
      {std::make_shared<CarEvent>("ADD_EVENT"), {"c:ADD_EVENT"}},
      // The class is compared exactly: neither a subclass nor the base runs the car command.
      {std::make_shared<SpecialCarEvent>("LISTS_EVENT"), {}},
      {std::make_shared<Event>("LISTS_EVENT"), {}},
      // A type mapped only for another class has the bus listener, yet runs nothing.
      {std::make_shared<AlbumEvent>("ADD_EVENT"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event->type() + " " + typeid(*c.event).name());
    Trace::ran.clear();
    // The bus listens per type string, so there is a listener in every case. An empty result
    // therefore comes from the comparison of classes and not from an event that nobody heard.
    EXPECT_TRUE(bus->hasEventListener(c.event->type()));
    bus->dispatch(c.event);
    EXPECT_EQ(Trace::ran, c.ran);
  }
  EXPECT_FALSE(bus->hasEventListener("DEL_EVENT"));
}

TEST_F(CommandMapTest, TwoCommandsOnOnePairRunInMappingOrderEachANewObjectHoldingTheEvent) {
  map.map<CarEvent>("LISTS_EVENT").toCommand<CarListAgain>().toCommand<CarList>();
  map.map<CarEvent>("LISTS_EVENT").toCommand<CarListAgain>();  // mapped already: no second run
  auto event = std::make_shared<CarEvent>("LISTS_EVENT");
  bus->dispatch(event);
  EXPECT_EQ(Trace::ran, (std::vector<std::string>{"C:LISTS_EVENT", "c:LISTS_EVENT"}));
  // Two commands for each of two dispatches make four objects, which all have to differ: a command
  // is never used twice.
  bus->dispatch(event);
  ASSERT_EQ(Trace::objects.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(Trace::objects[i], Trace::objects[j]);
  // The commands share the event itself and keep it after the dispatch.
  for (const auto& e : Trace::events) EXPECT_EQ(e.get(), event.get());
  EXPECT_GT(event.use_count(), 1);
}

// Maps one more car command while it runs.
struct Mapper : ICommand {
  // Set by the test before the dispatch, since the map makes the command and passes it only the
  // event.
  static inline CommandMap* map = nullptr;
  std::shared_ptr<CarEvent> event;
  void execute() override {
    Trace::ran.push_back("mapper");
    map->map<CarEvent>("LISTS_EVENT").toCommand<CarList>();
  }
};

TEST_F(CommandMapTest, RunsInsideTheDispatchAndMappingsMadeMeanwhileWaitForTheNextEvent) {
  Mapper::map = &map;
  map.map<CarEvent>("LISTS_EVENT").toCommand<Mapper>();
  bus->dispatch(std::make_shared<CarEvent>("LISTS_EVENT"));
  EXPECT_EQ(Trace::ran, (std::vector<std::string>{"mapper"}));
  // The first event ran the mapper alone, as the command it added came too late. Now the mapper
  // runs again, its repeated mapping adds nothing, and the car command follows once.
  bus->dispatch(std::make_shared<CarEvent>("LISTS_EVENT"));
  EXPECT_EQ(Trace::ran, (std::vector<std::string>{"mapper", "mapper", "c:LISTS_EVENT"}));
}

TEST_F(CommandMapTest, AStackEventIsLentToTheCommandsForTheCall) {
  map.map<CarEvent>("LISTS_EVENT").toCommand<CarList>();
  CarEvent event("LISTS_EVENT");
  bus->dispatchEvent(event);
  EXPECT_EQ(Trace::ran, (std::vector<std::string>{"c:LISTS_EVENT"}));
  ASSERT_EQ(Trace::events.size(), 1u);
  EXPECT_EQ(Trace::events[0].get(), &event);
  // A use count of 0 means a shared pointer without a control block. The entry left in the list
  // owns nothing, so dropping it later deletes nothing.
  EXPECT_EQ(Trace::events[0].use_count(), 0);  // not owned: no one may keep it alive
}

TEST_F(CommandMapTest, LeavesTheBusWithItsListenersWhenItEnds) {
  {
    // A second map on the same bus. Its end has to take its listener away, or the bus would go on
    // calling into a destroyed map.
    CommandMap shortLived{bus, logger};
    shortLived.map<CarEvent>("ADD_EVENT").toCommand<CarList>();
    EXPECT_TRUE(bus->hasEventListener("ADD_EVENT"));
  }
  EXPECT_FALSE(bus->hasEventListener("ADD_EVENT"));
}

}  // namespace
