/*
 * Checks which events an application sends, and in what order, when it leaves the front and when
 * it ends. A Heard collects the event types and exit codes. Its exit handler only notes the code,
 * so exit() can be called without ending the test process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/NativeApplication.h"

namespace platform::runtime {
namespace {

struct Heard {
  std::vector<std::string> events;
  std::vector<int> exits;
  void listen(NativeApplication& app) {
    for (auto type : {NativeApplication::ACTIVATE, NativeApplication::DEACTIVATE, NativeApplication::EXITING})
      listening_.push_back(app.addEventListener(type, [this, type](display::Event&) { events.emplace_back(type); }));
    app.setExitHandler([this](int code) { exits.push_back(code); });
  }
  std::vector<platform::base::Subscription> listening_;
};

TEST(NativeApplication, AnAppInFrontLeavesTheFrontBeforeItEnds) {
  NativeApplication app;
  Heard heard;
  heard.listen(app);
  EXPECT_TRUE(app.isActive());
  // The application starts active, so exit() has to send deactivate before exiting; the handler
  // then gets the 3.
  app.exit(3);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"deactivate", "exiting"}));
  EXPECT_EQ(heard.exits, std::vector<int>{3});
  EXPECT_TRUE(app.exitRequested());
  EXPECT_FALSE(app.isActive());
}

TEST(NativeApplication, AnAppAlreadyAtTheBackOnlyEnds) {
  NativeApplication app;
  Heard heard;
  heard.listen(app);
  app.deactivate();
  app.exit();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"deactivate", "exiting"})) << "no second deactivate";

  heard.events.clear();
  // Coming back to the front earns a new deactivate on the next exit.
  app.activate();
  app.exit();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"activate", "deactivate", "exiting"}));
}

}  // namespace
}  // namespace platform::runtime
