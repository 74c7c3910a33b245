#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's driver groups, asked as the app asks them, against the real server process.
namespace {

using nlohmann::json;
using namespace demosuite;

// In the demo member's groups at the start: 成都自驾圈 and 汽车摄影圈; not yet in 上海S7车友圈.
constexpr int kJoinedAtStart = 502;
constexpr int kNotJoined = 501;

class DemoServerGroupsTest : public DemoServerSuite<DemoServerGroupsTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("groups")}); }

  static json session(const std::string& name = kDemoName, const std::string& password = kDemoPassword) {
    return sessionOf(loginReply(name, password));
  }
  static std::set<int> fids(const json& rows) {
    std::set<int> out;
    for (const auto& g : rows) out.insert(g.value("fid", 0));
    return out;
  }
};

TEST_F(DemoServerGroupsTest, HotGroupsAndTheMembersOwnGroupsAreListedWithTheirRowFields) {
  const json hot = call("community/hotgroup");
  ASSERT_TRUE(hot["array"].is_array());
  EXPECT_GE(hot["array"].size(), 5u);
  for (const auto& g : hot["array"]) {
    SCOPED_TRACE(g.dump());
    EXPECT_GT(g.value("fid", 0), 0);
    EXPECT_FALSE(g.value("name", "").empty());
    EXPECT_FALSE(g.value("description", "").empty());
    EXPECT_NE(g.value("icon", "").find('.'), std::string::npos);
    EXPECT_GT(g.value("membernum", 0), 0);
  }
  // The member's own groups need a session and come under "date".
  EXPECT_EQ(call("community/mygroup")["error"].value("debug", ""), "needlogin");
  const json mine = call("community/mygroup", session());
  EXPECT_EQ(fids(mine["date"]), (std::set<int>{502, 511}));
}

TEST_F(DemoServerGroupsTest, JoiningAndLeavingAreKeptPerMemberAndASecondJoinIsRefused) {
  const json demo = session();
  const json other = session("老王爱自驾", "wang888888");
  const json before = call("community/viewgroup", as(demo, {{"fid", kNotJoined}}))["array"];
  EXPECT_EQ(before.value("isapply", -1), 0);
  EXPECT_FALSE(before["moderators"].value("username", "").empty());

  const json joined = call("community/joingroup", as(demo, {{"fid", kNotJoined}}));
  ASSERT_TRUE(joined.contains("array")) << joined.dump();
  EXPECT_EQ(joined["array"].value("isapply", 0), 1);
  EXPECT_EQ(joined["array"].value("membernum", 0), before.value("membernum", 0) + 1);
  EXPECT_EQ(refusalOf(call("community/joingroup", as(demo, {{"fid", kNotJoined}}))), "您已经是该圈子的成员了");

  // The other member's state is their own; a visitor without a session has joined nothing.
  EXPECT_EQ(call("community/viewgroup", as(other, {{"fid", kNotJoined}}))["array"].value("isapply", -1), 0);
  EXPECT_EQ(call("community/viewgroup", {{"fid", kNotJoined}})["array"].value("isapply", -1), 0);
  EXPECT_TRUE(fids(call("community/mygroup", demo)["date"]).count(kNotJoined));

  // The newcomer stands first among the members, by the account's own name.
  const json people = call("community/listgroup", {{"fid", kNotJoined}})["array"];
  ASSERT_FALSE(people["member"].empty());
  EXPECT_EQ(people["member"][0].value("username", ""), "kavlo_demo");

  const json left = call("community/outgroup", as(demo, {{"fid", kJoinedAtStart}}));
  EXPECT_EQ(left["array"].value("isapply", -1), 0);
  EXPECT_EQ(refusalOf(call("community/outgroup", as(demo, {{"fid", kJoinedAtStart}}))), "您还没有加入该圈子");
  EXPECT_EQ(call("community/joingroup", {{"fid", kNotJoined}})["error"].value("debug", ""), "needlogin");

  // A reset goes back to the table's joins (and ends the sessions).
  ASSERT_TRUE(server->control({{"reset", true}}));
  const json again = session();
  EXPECT_EQ(call("community/viewgroup", as(again, {{"fid", kNotJoined}}))["array"].value("isapply", -1), 0);
  EXPECT_EQ(call("community/viewgroup", as(again, {{"fid", kJoinedAtStart}}))["array"].value("isapply", -1), 1);
}

TEST_F(DemoServerGroupsTest, AGroupHasAdministratorsEnoughMembersToScrollAndPagedThreads) {
  const json people = call("community/listgroup", {{"fid", kNotJoined}})["array"];
  EXPECT_GE(people["admin"].size(), 1u);
  EXPECT_GE(people["member"].size(), 40u);
  for (const auto& m : people["member"]) EXPECT_NE(m.value("userimg", "").find('.'), std::string::npos) << m.dump();

  const json first = call("community/listthread", {{"fid", kNotJoined}, {"page", 1}, {"num", 20}});
  const json second = call("community/listthread", {{"fid", kNotJoined}, {"page", 2}, {"num", 20}});
  ASSERT_EQ(first["array"].size(), 20u);
  ASSERT_FALSE(second["array"].empty());
  EXPECT_GT(first["array"][19].value("dateline", 0), second["array"][0].value("dateline", 0)) << "newest first";
  for (const auto& t : first["array"]) EXPECT_EQ(t.value("date", "").size(), 16u) << t.dump();
  // A group without threads answers an empty page; an unknown group is refused.
  EXPECT_TRUE(call("community/listthread", {{"fid", 503}, {"page", 1}, {"num", 20}})["array"].empty());
  EXPECT_FALSE(refusalOf(call("community/viewgroup", {{"fid", 999}})).empty());
  // A forum board's threads are still the forum's.
  EXPECT_FALSE(call("community/listthread", {{"fid", 111}, {"page", 1}, {"num", 20}})["array"].empty());
}

}  // namespace
