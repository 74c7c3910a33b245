/*
 * Runs the app's real start through StartFixture and checks the context it leaves behind: bound to
 * the stage, mediating views added there and running mapped commands. The root and its mediator
 * appear only after the runtime has advanced.
 */
#include <memory>
#include <string>
#include <vector>

#include "MvcFixture.h"
#include "app/core/StartFixture.h"
#include "app/event/NewsEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace mvctest {
namespace {

// Empty because the test only counts whether a mediator was made.
struct Probe : app::BaseMediator {};

struct NewsListCommand : app::IServiceCommand {
  static inline int runs = 0;
  void execute() override { ++runs; }
  void result(bool, const Value&) override {}
};

class StartContextTest : public app::testing::StartFixture {};

TEST_F(StartContextTest, TheStartInstallsAContextThatWatchesTheDisplayAndOwnsTheBus) {
  auto& manager = start();
  platform::mvc::Context* context = manager.contenxt();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->contextView().get(), manager.stage());
  EXPECT_EQ(context->logLevel(), platform::mvc::Logger::DEBUG);  // the test phone is a debugger runtime

  // Has to precede the addition below, as a view added before its mapping gets no mediator until
  // it is added again.
  context->mediatorMap().map<ScreenView>().toMediator<Probe>();
  auto screen = manager.displayFramework()->stage()->addChild(std::make_shared<ScreenView>());
  EXPECT_EQ(context->mediatorMap().mediatorsOf(screen.get()).size(), 1u);

  NewsListCommand::runs = 0;
  context->commandMap().map<app::NewsEvent>(app::NewsEvent::NEWS_LIST_EVENT).toCommand<NewsListCommand>();
  app::MvcEventDispatcher::dispatch(std::make_shared<app::NewsEvent>(app::NewsEvent::NEWS_LIST_EVENT));
  EXPECT_EQ(NewsListCommand::runs, 1);

  rt->advance(1);  // the root is made and gets its mediator, the one that finishes the start
  ASSERT_NE(manager.displayFramework()->root(), nullptr);
  const auto mediators = context->mediatorMap().mediatorsOf(manager.displayFramework()->root().get());
  // Stops the test on any other count, because front on an empty vector is undefined.
  ASSERT_EQ(mediators.size(), 1u);
  EXPECT_EQ(mediators.front()->className(), "MainMediator");
}

}  // namespace
}  // namespace mvctest
