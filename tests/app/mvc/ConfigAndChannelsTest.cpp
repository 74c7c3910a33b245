/*
 * Checks the order in which a context makes and runs a configuration, and the two ways
 * MvcEventDispatcher carries events. dispatch sends to the bus of a context, where type and class
 * choose a command, while dispatchEvent calls the listeners of a named channel directly. The bus
 * handle is shared state: the fixture's setup hands it over and AppServices::resetForTests takes
 * it away, so the order of reset, hand-over and dispatch matters. The last test compares the flags
 * of GameEvent and MvcEvent.
 */
#include <memory>
#include <string>
#include <vector>

#include "MvcFixture.h"
#include "app/core/AppServices.h"
#include "app/core/GameConfig.h"
#include "app/event/GameEvent.h"
#include "app/event/MvcEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace mvctest {
namespace {

// Kept outside OrderConfig because configure makes that object itself and the test never holds it.
std::vector<std::string> steps;

struct OrderConfig : app::GameConfig {
  // The fields are expected to be still empty here. If they were filled in before construction
  // ended, the first entry would read "construct with fields" and the comparison would fail.
  OrderConfig() { steps.push_back(mediatorMap ? "construct with fields" : "construct"); }

 protected:
  void mediators() override {
    // The pointer comparison stands last so that context is known to be set before it is
    // dereferenced. It asks for the very dispatcher of that context, not just for some dispatcher.
    const bool wired = mediatorMap && commandMap && context && eventDispatcher &&
                       eventDispatcher == context->eventDispatcher();
    steps.push_back(wired ? "mediators" : "mediators unwired");
  }
  void commands() override { steps.push_back("commands"); }
};

TEST(GameConfig, IsMadeThenGivenTheContextThenConfiguredMediatorsFirstBeforeConfigureReturns) {
  steps.clear();
  platform::mvc::Context context;
  context.configure<OrderConfig>();
  // Nothing is called between configure and this check, so steps put off until later would be
  // missing from the list.
  EXPECT_EQ(steps, (std::vector<std::string>{"construct", "mediators", "commands"}));
}

// Together with CarEvent this lets a test send one type string under two different classes.
struct NewsEvent : app::GameEvent {
  using GameEvent::GameEvent;
  std::string className() const override { return "NewsEvent"; }
};
struct CarEvent : app::GameEvent {
  using GameEvent::GameEvent;
  std::string className() const override { return "CarEvent"; }
};

// Remembers every event it was made for.
struct NewsListCommand : app::IServiceCommand {
  // Static, so it outlives the commands and the tests. It shares ownership of the events, which
  // stay alive until the next clear.
  static inline std::vector<std::shared_ptr<NewsEvent>> heard;
  std::shared_ptr<NewsEvent> event;
  void execute() override { heard.push_back(event); }
  void result(bool, const Value&) override {}
};

class MvcEventDispatcherTest : public MvcFixture {
 protected:
  void SetUp() override {
    MvcFixture::SetUp();
    // Without this, events heard in an earlier test would count in the size checks.
    NewsListCommand::heard.clear();
    context->commandMap().map<NewsEvent>("NEWS_LIST_EVENT").toCommand<NewsListCommand>();
  }
};

TEST_F(MvcEventDispatcherTest, SendsToTheBusOnlyOnceHandedOverAndOnlyToTheMappedPair) {
  // Before the start configuration hands over the bus nothing is sent.
  app::AppServices::resetForTests();
  // The fixture's setup has already handed over a bus, so it is the reset just above that makes
  // this dispatch go nowhere; the mapping itself is in place.
  app::MvcEventDispatcher::dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT"));
  EXPECT_TRUE(NewsListCommand::heard.empty());

  app::MvcEventDispatcher::setEventDispatcher(context->eventDispatcher());
  // Switched on so that the check for untouched data below is made in a verbose run; TearDown puts
  // the earlier value back.
  app::Log::verbose = true;
  auto event = std::make_shared<NewsEvent>("NEWS_LIST_EVENT");
  app::MvcEventDispatcher::dispatch(event);
  ASSERT_EQ(NewsListCommand::heard.size(), 1u);
  // Compares pointers: the command receives the dispatched object itself, not a copy.
  EXPECT_EQ(NewsListCommand::heard[0], event);
  EXPECT_TRUE(event->data().isNull());  // nothing added: no "screen", no "timeOutFun"

  // The same type with another class reaches the bus and runs nothing; an unmapped type is dropped.
  app::MvcEventDispatcher::dispatch(std::make_shared<CarEvent>("NEWS_LIST_EVENT"));
  app::MvcEventDispatcher::dispatch(std::make_shared<NewsEvent>("NEWS_DETAIL_EVENT"));
  EXPECT_EQ(NewsListCommand::heard.size(), 1u);
}

TEST_F(MvcEventDispatcherTest, MainConfigHandsOverTheBusOfItsContext) {
  app::MvcEventDispatcher::dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT"));
  EXPECT_EQ(NewsListCommand::heard.size(), 1u);
  // The handle does not keep a context alive.
  context.reset();
  // The handle still refers to a destroyed context here, so the dispatch has to do nothing and the
  // count stays at 1.
  app::MvcEventDispatcher::dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT"));
  EXPECT_EQ(NewsListCommand::heard.size(), 1u);
}

TEST_F(MvcEventDispatcherTest, ChannelsAreMadeOnFirstUseAndCallTheirListenersAtOnceInOrder) {
  auto channel = app::MvcEventDispatcher::getInstance(app::MvcEventDispatcher::APP_MAIN);
  // The constant and the literal text lead to the same channel object, so a channel is found by
  // its name.
  EXPECT_EQ(app::MvcEventDispatcher::getInstance("APP_MAIN"), channel);
  EXPECT_NE(app::MvcEventDispatcher::getInstance("OTHER"), channel);

  std::vector<std::string> heard;
  const auto listening = channel->addEventListener("QUIT_ALERT", [&](platform::display::Event& e) { heard.push_back("first " + e.type()); });
  // Reads the data the event carries: with func set to "confirm" it adds "second confirm", after
  // the entry of the listener registered before it.
  const auto listening2 = channel->addEventListener("QUIT_ALERT", [&](platform::display::Event& e) {
    heard.push_back("second " + e.data().get("func").toString());
  });
  app::MvcEvent quit("QUIT_ALERT", Value::object({{"func", "confirm"}}));
  app::MvcEventDispatcher::dispatchEvent("APP_MAIN", quit);
  EXPECT_EQ(heard, (std::vector<std::string>{"first QUIT_ALERT", "second confirm"}));

  app::MvcEvent nobody("STOP_NOTIFICATION");
  app::MvcEventDispatcher::dispatchEvent("APP_MAIN", nobody);  // no listener: nothing happens
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(nobody.data().isNull());
}

TEST(GameEvent, NeverBubblesNorIsCancelableWhileMvcEventKeepsItsFlags) {
  // Both flags are asked for with true, yet the event must report false for each.
  app::GameEvent event("LISTS_EVENT", Value::object(), true, true);
  EXPECT_FALSE(event.bubbles());
  EXPECT_FALSE(event.cancelable());
  EXPECT_TRUE(app::GameEvent("LISTS_EVENT").data().isNull());

  // A bubbling-asked command event on a child does not reach the parent.
  auto parent = std::make_shared<platform::display::Sprite>();
  auto child = parent->addChild(std::make_shared<platform::display::Sprite>());
  int reached = 0;
  const auto listening = parent->addEventListener("LISTS_EVENT", [&](platform::display::Event&) { ++reached; });
  // If the event bubbled, it would climb from the child to the parent's listener and reached would
  // be 1.
  child->dispatchEvent(event);
  EXPECT_EQ(reached, 0);

  // Given the same two flags as the GameEvent above, this class keeps them.
  app::MvcEvent channelEvent("WEB_VIEW", "http://example.org/", true, true);
  EXPECT_TRUE(channelEvent.bubbles());
  EXPECT_TRUE(channelEvent.cancelable());
}

}  // namespace
}  // namespace mvctest
