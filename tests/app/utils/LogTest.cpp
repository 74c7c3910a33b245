#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/utils/Log.h"
#include "platform/runtime/Diagnostics.h"

using app::Log;
using platform::runtime::Value;

namespace {

namespace club::net {
struct LoginCommand : platform::runtime::NativeObject {
  std::string className() const override { return "LoginCommand"; }
};
struct QualifiedName : platform::runtime::NativeObject {
  std::string className() const override { return "app::net::ExchangeMonitor"; }
};
}  // namespace club::net

// Captures the diagnostics lines of one test and restores the switch and the sink after it.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::runtime::setDiagnosticSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    platform::runtime::setDiagnosticSink(previous_);
    Log::verbose = true;
  }
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previous_;
};

}  // namespace

TEST_F(LogTest, WritesNameAndValuesOnOneLine) {
  Log::print("LocalStoreManager", "a", 3);
  Log::print("Alone");
  Log::print("Kinds", Value(), nullptr, true, 0.5, Value::array({1, "x"}), Value::object({{"k", 1}}));
  EXPECT_EQ(lines, (std::vector<std::string>{"[LocalStoreManager] a 3", "[Alone]",
                                             R"([Kinds] null null true 0.5 [1,"x"] {"k":1})"}));
}

TEST_F(LogTest, AnInstanceIsNamedByItsBareClassName) {
  const auto command = std::make_shared<club::net::LoginCommand>();
  Log::print(command.get(), "sent");
  Log::print(*command);
  Log::print(command, 1);
  Log::print(club::net::QualifiedName{}, "x");
  EXPECT_EQ(lines, (std::vector<std::string>{"[LoginCommand] sent", "[LoginCommand]", "[LoginCommand] 1",
                                             "[ExchangeMonitor] x"}));
}

TEST_F(LogTest, VerboseOffWritesNothing) {
  Log::verbose = false;
  Log::print("LocalStoreManager", "a", 3);
  Log::print(club::net::LoginCommand{}, Value::object({{"password", "p"}}));
  EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, SecretsInObjectsAreHiddenAtAnyDepth) {
  Value body = Value::object({{"mod", "login"},
                              {"password", "hunter2"},
                              {"user", Value::object({{"passKey", "k-123"}, {"name", "li"}})},
                              {"changes", Value::array({Value::object({{"oldpassword", "old-1"},
                                                                       {"newpassword", "new-1"},
                                                                       {"newpassword2", "new-1"}})})},
                              {"note", R"({"passkey":"inner-9"})"}});
  body.set("self", body);  // a loop is written, not followed
  Log::print("Service", body);
  body.remove("self");
  ASSERT_EQ(lines.size(), 1u);
  for (const char* secret : {"hunter2", "k-123", "old-1", "new-1", "inner-9"}) {
    EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret << " in " << lines[0];
  }
  EXPECT_EQ(lines[0],
            R"([Service] {"mod":"login","password":"***","user":{"passKey":"***","name":"li"},)"
            R"("changes":[{"oldpassword":"***","newpassword":"***","newpassword2":"***"}],)"
            R"("note":"{\"passkey\":\"***\"}","self":"[circular]"})");
  // The object itself keeps its values.
  EXPECT_EQ(body.get("password").asString(), "hunter2");
}

TEST_F(LogTest, SecretsInPrintedTextsAreHidden) {
  struct Case {
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases = {
      {R"({"mod":"login","act":"logging","password" : "se\"cr,et}","uid":1})",
       R"({"mod":"login","act":"logging","password" : "***","uid":1})"},
      {R"({"PassKey":12345,"list":[{"newpassword2":{"a":[1,"]"]},"x":2}]})",
       R"({"PassKey":"***","list":[{"newpassword2":"***","x":2}]})"},
      {R"(reply: {"result":{"password":"abc")", R"(reply: {"result":{"password":"***")"},  // cut off
      {R"({"body":"{\"passkey\":\"zz9\",\"a\":1}"})", R"({"body":"{\"passkey\":\"***\",\"a\":1}"})"},
      {"a=1&password=xyz&b=2", "a=1&password=***&b=2"},
      {R"({"url":"http://h/p?passkey=abc#top"})", R"({"url":"http://h/p?passkey=***#top"})"},
      {R"({"hint":"the password is a secret","password_rule":"6"})", R"({"hint":"the password is a secret","password_rule":"6"})"},
      {"no secrets here", "no secrets here"},
  };
  for (const auto& c : cases) {
    lines.clear();
    Log::print("Service", c.text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[Service] " + c.written) << c.text;
  }
}
