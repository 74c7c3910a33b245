/*
 * Checks how a context configures objects, passes others to typed handlers, installs extensions
 * and lets its command map log. The helper config and extension push a word into the shared
 * `steps` list when the context calls them, so a test reads both order and count from one vector.
 * While a test runs, the fixture's diagnostic sink collects log output in `lines`; the earlier
 * sink goes back in at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/ContextView.h"
#include "platform/mvc/ContextViewExtension.h"
#include "platform/runtime/Diagnostics.h"

namespace {
using platform::mvc::Context;
using platform::mvc::ContextView;
using platform::mvc::ContextViewExtension;
using platform::mvc::IConfig;
using platform::mvc::IExtension;
using platform::mvc::Logger;

// At file scope because the context constructs some of the helpers itself, so a test has no chance
// to hand them a list of its own. SetUp empties it between tests.
std::vector<std::string> steps;

struct StepConfig : IConfig {
  Context* context = nullptr;
  StepConfig() { steps.push_back("construct"); }
  void inject(Context& c) override {
    context = &c;
    steps.push_back("inject");
  }
  // The word depends on whether inject ran first, so a wrong order shows in the text and not just
  // in the number of steps.
  void configure() override { steps.push_back(context ? "configure with context" : "configure alone"); }
};

struct CountingExtension : IExtension {
  void extend(Context&) override { steps.push_back("extend"); }
};

struct Marker : platform::runtime::NativeObject {
  std::string className() const override { return "Marker"; }
};
struct SpecialMarker : Marker {};

class ContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    // The sink captures this fixture, so it has to be taken out before the fixture is destroyed;
    // otherwise a later log line would write into a dead vector.
    previous = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override { platform::runtime::setDiagnosticSink(previous); }
  platform::runtime::DiagnosticSink previous;
  std::vector<std::string> lines;
};

TEST_F(ContextTest, MakesInjectsAndConfiguresBeforeReturningOncePerClass) {
  Context context;
  context.configure<StepConfig>();
  EXPECT_EQ(steps, (std::vector<std::string>{"construct", "inject", "configure with context"}));
  context.configure<StepConfig>();
  EXPECT_EQ(steps.size(), 3u);

  // An instance is configured once too, whatever its class.
  auto instance = std::make_shared<StepConfig>();
  // Drops the "construct" pushed by make_shared above, leaving what the context does to an
  // instance it did not make.
  steps.clear();
  context.configure(instance).configure(instance);
  EXPECT_EQ(steps, (std::vector<std::string>{"inject", "configure with context"}));
  EXPECT_EQ(instance->context, &context);
}

TEST_F(ContextTest, HandsOtherObjectsToTheHandlersOfTheirKind) {
  Context context;
  // The Sprite at the end has to leave a line in the log, and at level 0 nothing would be written.
  context.setLogLevel(Logger::WARN);
  std::vector<std::string> seen;
  context.addConfigHandler<Marker>([&](const std::shared_ptr<Marker>& m) { seen.push_back("marker " + m->className()); });
  context.addConfigHandler<SpecialMarker>([&](const std::shared_ptr<SpecialMarker>&) { seen.push_back("special"); });
  context.configure(std::make_shared<Marker>());
  context.configure(std::make_shared<SpecialMarker>());
  // The plain marker gives the first entry. The special one reaches both handlers, the base
  // class's first, and inherits className, hence a second "marker Marker" before "special".
  EXPECT_EQ(seen, (std::vector<std::string>{"marker Marker", "marker Marker", "special"}));
  EXPECT_TRUE(lines.empty());

  context.configure(std::make_shared<platform::display::Sprite>());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Sprite"), std::string::npos);
}

TEST_F(ContextTest, ContextViewExtensionTakesTheFirstContextView) {
  Context context;
  context.install<ContextViewExtension>().install<ContextViewExtension>();
  auto stage = std::make_shared<platform::display::Sprite>();
  context.configure(std::make_shared<ContextView>(stage));
  context.configure(std::make_shared<ContextView>(std::make_shared<platform::display::Sprite>()));
  EXPECT_EQ(context.contextView(), stage);
}

TEST_F(ContextTest, InstallsAnExtensionClassOnce) {
  Context context;
  context.install<CountingExtension>();
  // A different object of the same class: the class decides, not the instance, so extend is not
  // called again.
  context.install(std::make_shared<CountingExtension>());
  EXPECT_EQ(steps, (std::vector<std::string>{"extend"}));
  EXPECT_NE(context.extension<CountingExtension>(), nullptr);
  EXPECT_EQ(context.extension<ContextViewExtension>(), nullptr);
}

struct PingEvent : platform::display::Event {
  using Event::Event;
  std::string className() const override { return "PingEvent"; }
};
struct PingCommand : platform::mvc::ICommand {
  void execute() override {}
  std::string className() const override { return "PingCommand"; }
};

TEST_F(ContextTest, TheMapsLogOnlyUpToTheContextsLevel) {
  Context context;
  context.commandMap().map<PingEvent>("PING").toCommand<PingCommand>();
  context.eventDispatcher()->dispatch(std::make_shared<PingEvent>("PING"));
  EXPECT_TRUE(lines.empty());  // level 0: nothing is written
  context.setLogLevel(Logger::DEBUG);
  context.eventDispatcher()->dispatch(std::make_shared<PingEvent>("PING"));
  // Both class names in this line come from the className overrides above.
  EXPECT_EQ(lines, (std::vector<std::string>{"[CommandMap] PING (PingEvent) -> PingCommand"}));
}

}  // namespace
