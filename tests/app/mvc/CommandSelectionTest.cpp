/*
 * Checks which commands run for the app's feature events, where both the type string and the exact
 * class of an event decide. SetUp maps its pairs on the fixture's context; each command then
 * appends its own name and that of the event it received to the shared list ran. The test
 * dispatches one event per case through MvcEventDispatcher and compares ran with the entries
 * expected for it.
 */
#include <memory>
#include <string>
#include <vector>

#include "MvcFixture.h"
#include "app/event/AlbumEvent.h"
#include "app/event/CarEvent.h"
#include "app/event/CommunityEvent.h"
#include "app/event/NewsEvent.h"
#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace mvctest {
namespace {

// File-level because the command map makes the commands itself, so the test has no instance to
// ask.
std::vector<std::string> ran;

// Names itself and the event it got when it runs.
template <class E>
struct Named : app::IServiceCommand {
  // Has to be filled in before execute runs, since execute reads the event's class name through
  // it; nothing in these structs sets it.
  std::shared_ptr<E> event;
  void execute() override { ran.push_back(className() + ":" + event->className()); }
  void result(bool, const Value&) override {}
};
struct CarListCommand : Named<app::CarEvent> {
  std::string className() const override { return "CarListCommand"; }
};
struct AlbumListCommand : Named<app::AlbumEvent> {
  std::string className() const override { return "AlbumListCommand"; }
};
struct WikiListCommand : Named<app::WikiEvent> {
  std::string className() const override { return "WikiListCommand"; }
};
struct OfficialNewsCommand : Named<app::NewsEvent> {
  std::string className() const override { return "OfficialNewsCommand"; }
};
struct RecommendCommand : Named<app::NewsEvent> {
  std::string className() const override { return "RecommendCommand"; }
};
struct MallCollectListCommand : Named<app::CommunityEvent> {
  std::string className() const override { return "MallCollectListCommand"; }
};

class CommandSelectionTest : public MvcFixture {
 protected:
  void SetUp() override {
    // Comes first because it creates the context whose command map is used below.
    MvcFixture::SetUp();
    ran.clear();
    auto& commands = context->commandMap();
    commands.map<app::CarEvent>(app::CarEvent::LISTS_EVENT).toCommand<CarListCommand>();
    commands.map<app::AlbumEvent>(app::AlbumEvent::LISTS_EVENT).toCommand<AlbumListCommand>();
    commands.map<app::WikiEvent>(app::WikiEvent::LISTS_EVENT).toCommand<WikiListCommand>();
    // Both commands hang on one mapping, and the order of the toCommand calls is the order
    // expected in ran.
    commands.map<app::NewsEvent>(app::NewsEvent::NEWS_OFFICIAL_EVENT)
        .toCommand<OfficialNewsCommand>()
        .toCommand<RecommendCommand>();
    commands.map<app::CommunityEvent>(app::CommunityEvent::MALL_LIST_COLLECT_EVENT).toCommand<MallCollectListCommand>();
  }
};

TEST_F(CommandSelectionTest, TheFeatureEventsChooseTheirCommandsByTypeAndExactClass) {
  struct Case {
    std::shared_ptr<app::GameEvent> event;
    std::vector<std::string> ran;
  };
  // An empty list means that nothing may run. The second CommunityEvent has the mapped class, but
  // the literal text is not the value of the constant with that name, so it matches no pair.
  const std::vector<Case> cases = {
      {std::make_shared<app::CarEvent>(app::CarEvent::LISTS_EVENT), {"CarListCommand:CarEvent"}},
      {std::make_shared<app::AlbumEvent>(app::AlbumEvent::LISTS_EVENT), {"AlbumListCommand:AlbumEvent"}},
      {std::make_shared<app::WikiEvent>(app::WikiEvent::LISTS_EVENT), {"WikiListCommand:WikiEvent"}},
      // One pair: the recommendation type is the official one, so both commands run, in mapping order.
      {std::make_shared<app::NewsEvent>(app::NewsEvent::NEWS_RECOMMEND_EVENT),
       {"OfficialNewsCommand:NewsEvent", "RecommendCommand:NewsEvent"}},
      {std::make_shared<app::CommunityEvent>(app::CommunityEvent::MALL_LIST_COLLECT_EVENT),
       {"MallCollectListCommand:CommunityEvent"}},
      {std::make_shared<app::CommunityEvent>("MALL_LIST_COLLECT_EVENT"), {}},
      // "LISTS_EVENT" is mapped, but not for the base class nor for news.
      {std::make_shared<app::GameEvent>("LISTS_EVENT"), {}},
      {std::make_shared<app::NewsEvent>("LISTS_EVENT"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event->className() + " " + c.event->type());
    // Without this, the entries of the previous case would still be there and the comparison would
    // fail from the second case on.
    ran.clear();
    // The commands must have run by the time this returns, as ran is compared straight away.
    app::MvcEventDispatcher::dispatch(c.event);
    EXPECT_EQ(ran, c.ran);
  }
}

}  // namespace
}  // namespace mvctest
