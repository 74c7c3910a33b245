#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's friends, asked as the app asks them.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerFriendsTest : public DemoServerSuite<DemoServerFriendsTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("friends")}); }

  static std::vector<int> fuids(const json& reply) {
    std::vector<int> out;
    for (const auto& f : reply.value("myaccount", json::object()).value("lists", json::array()))
      out.push_back(f.value("fuid", 0));
    return out;
  }
};

TEST_F(DemoServerFriendsTest, FriendsAreKeptPerMemberAndRemovedByTheirUserIds) {
  for (const char* action : {"friends/myfriends", "friends/delmyfriends"}) {
    const json refused = call(action, {{"fuids", "20417"}});
    EXPECT_EQ(refused.value("error", json::object()).value("debug", ""), "needlogin") << action;
  }
  const json demo = logIn(kDemoName, kDemoPassword);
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
  const json left = call("friends/delmyfriends", as(demo, {{"fuids", "20417,30611,x1"}}));
  std::vector<int> expected;
  for (int id : all)
    if (id != 20417 && id != 30611) expected.push_back(id);
  EXPECT_EQ(fuids(left), expected) << left;
  EXPECT_FALSE(left.value("return", "").empty());
  // Nobody named is refused and changes nothing.
  EXPECT_TRUE(call("friends/delmyfriends", as(demo, {{"fuids", ""}})).contains("error"));
  EXPECT_EQ(fuids(call("friends/myfriends", demo)), expected);

  // A reset brings the fixture back.
  ASSERT_TRUE(server->control({{"reset", true}}));
  EXPECT_EQ(fuids(call("friends/myfriends", logIn(kDemoName, kDemoPassword))), all);
}

}  // namespace
