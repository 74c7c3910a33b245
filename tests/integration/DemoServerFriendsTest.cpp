#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/DemoServerProcess.h"

// The demo club server's friends, asked as the app asks them.
namespace {

using nlohmann::json;

class DemoServerFriendsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    logFile = new std::string(
        (std::filesystem::temp_directory_path() / ("sorvani-friends-" + std::to_string(::getpid()) + ".log")).string());
    server = new platform::testing::DemoServerProcess(
        {std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/demo-server", {}, *logFile});
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    std::filesystem::remove(*logFile);
    delete logFile;
  }
  void SetUp() override {
    ASSERT_TRUE(server->started()) << server->error();
    ASSERT_TRUE(server->control({{"reset", true}}));
  }

  static json call(const std::string& action, json body = json::object()) {
    const auto slash = action.find('/');
    body["mod"] = action.substr(0, slash);
    body["act"] = action.substr(slash + 1);
    return server->api(body);
  }
  static json logIn(const std::string& name, const std::string& password) {
    const json session = call("login/logging", {{"username", name}, {"password", password}});
    EXPECT_FALSE(session.contains("error")) << session;
    return {{"uid", session.value("uid", json())}, {"passkey", session.value("passkey", json())}};
  }
  static json with(json body, const json& session) {
    body.update(session);
    return body;
  }
  static std::vector<int> fuids(const json& reply) {
    std::vector<int> out;
    for (const auto& f : reply.value("myaccount", json::object()).value("lists", json::array()))
      out.push_back(f.value("fuid", 0));
    return out;
  }

  static inline platform::testing::DemoServerProcess* server = nullptr;
  static inline std::string* logFile = nullptr;
};

TEST_F(DemoServerFriendsTest, FriendsAreKeptPerMemberAndRemovedByTheirUserIds) {
  for (const char* action : {"friends/myfriends", "friends/delmyfriends"}) {
    const json refused = call(action, {{"fuids", "20417"}});
    EXPECT_EQ(refused.value("error", json::object()).value("debug", ""), "needlogin") << action;
  }
  const json demo = logIn("kavlo_demo", "sorvani2014");
  const json list = call("friends/myfriends", demo);
  const std::vector<int> all = fuids(list);
  ASSERT_EQ(all.size(), 8u) << list;
  EXPECT_EQ(all.front(), 20417);
  for (const auto& f : list["myaccount"]["lists"]) {
    EXPECT_FALSE(f.value("fusername", "").empty());
    EXPECT_FALSE(f.value("userimg", "").empty());
  }
  // Another member has none.
  EXPECT_TRUE(fuids(call("friends/myfriends", logIn("老王爱自驾", "wang888888"))).empty());

  // Two named (with a part that names nobody): the rest remain, in their order.
  const json left = call("friends/delmyfriends", with({{"fuids", "20417,30611,x1"}}, demo));
  std::vector<int> expected;
  for (int id : all)
    if (id != 20417 && id != 30611) expected.push_back(id);
  EXPECT_EQ(fuids(left), expected) << left;
  EXPECT_FALSE(left.value("return", "").empty());
  // Nobody named is refused and changes nothing.
  EXPECT_TRUE(call("friends/delmyfriends", with({{"fuids", ""}}, demo)).contains("error"));
  EXPECT_EQ(fuids(call("friends/myfriends", demo)), expected);

  // A reset brings the fixture back.
  ASSERT_TRUE(server->control({{"reset", true}}));
  EXPECT_EQ(fuids(call("friends/myfriends", logIn("kavlo_demo", "sorvani2014"))), all);
}

}  // namespace
