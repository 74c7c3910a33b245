#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// tools/demo-server/fixtures/groups.json: the demo member has not joined 上海S7车友圈 at the
// start; its newest thread, and the last of its 44 members.
const std::string kGroup = "上海S7车友圈";
const int kGroupFid = 501;
const std::string kNewestThread = "周六滴水湖自驾集合，报名的车友看这里";
const int kNewestThreadTid = 9624;
const std::string kLastMember = "唐镇小刘";

// The bottom bar's 互动 button, the interactive tab's second picture tab (driver groups) and
// the thread detail's back icon: pictures without a text.
const std::string kInteractiveTab = "tap 240 1086\n";
const std::string kGroupsTab = "tap 240 117\n";
const std::string kDetailBack = "tap 40 38\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// The bounds of the first object of a dump that shows `text`.
std::optional<nlohmann::json> boundsOf(const nlohmann::json& node, const std::string& text) {
  if (node.is_array()) {
    for (const auto& child : node)
      if (auto b = boundsOf(child, text)) return b;
    return std::nullopt;
  }
  if (!node.is_object()) return std::nullopt;
  if (node.value("text", "") == text && node.contains("bounds")) return node["bounds"];
  for (const auto& key : {"stage", "overlay", "children"})
    if (node.contains(key))
      if (auto b = boundsOf(node[key], text)) return b;
  return std::nullopt;
}
nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

class DriverGroups : public ServerTest {};

TEST_F(DriverGroups, AMemberJoinsAGroupReadsItsDiscussionAndScrollsToItsLastMember) {
  Device phone("driver-groups");
  std::string script = "wait 1500\n" + leaveGuide() + "wait 1500\n" +
                       // Logged in first, from the "my" tab.
                       logInFromMyTab(kDemoMember) +
                       // The groups, one of them, and a join.
                       kInteractiveTab + "wait 2000\n" + kGroupsTab + "wait-text " + kGroup + " 5000\nwait 1500\n" +
                       shot("groups_list.png") + "dump " + phone.file("groups.json").string() + "\n" +
                       "tap-text " + kGroup + "\nwait-text 加入圈子 5000\nwait 1000\n" +
                       "tap-text 加入圈子\nwait-text 退出圈子 5000\nwait 1500\n" + shot("group_card.png") +
                       // Its discussion and a thread of it; back, and the card is still this group's.
                       "tap-text 讨论区\nwait-text " + kNewestThread + " 5000\nwait 800\n" +
                       "dump " + phone.file("discussion.json").string() + "\n" +
                       "tap-text " + kNewestThread + "\nwait-text 板块 :" + kGroup + " 5000\nwait 1000\nsettle\n" +
                       "dump " + phone.file("thread.json").string() + "\n" + kDetailBack +
                       "wait-text 圈子详情 5000\nwait 1000\nsettle\n" +
                       "tap-text 圈子详情\nwait-text 退出圈子 5000\nwait 800\n" +
                       "dump " + phone.file("card_again.json").string() + "\n" +
                       // The members, dragged to the last one.
                       "tap-text 成员列表\nwait-text 管理员 5000\nwait 2000\n" + shot("group_members.png");
  for (int i = 0; i < 5; ++i) script += "drag 320 1000 320 300 300\nwait 600\n";
  script += "wait 1500\nsettle\ndump " + phone.file("members.json").string() + "\n" + shot("group_members_end.png") +
            "quit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  EXPECT_TRUE(readDump(phone.file("groups.json")).hasClass("DriverGroupListItemRenderer"));
  // One join, with the session; its card turned the button to the leave action.
  const auto joins = bodiesOf(*server, "community", "joingroup");
  ASSERT_EQ(joins.size(), 1u) << phone.log();
  EXPECT_EQ(joins[0].value("fid", 0), kGroupFid);
  EXPECT_EQ(joins[0].value("uid", ""), "10086");
  EXPECT_TRUE(bodiesOf(*server, "community", "outgroup").empty());

  bool discussion = false;
  for (const auto& body : bodiesOf(*server, "community", "listthread"))
    discussion = discussion || body.value("fid", 0) == kGroupFid;
  EXPECT_TRUE(discussion);
  EXPECT_TRUE(readDump(phone.file("discussion.json")).hasClass("NoteListItemRenderer"));
  // The thread tap opened its detail, with the group as its board.
  bool detailAsked = false;
  for (const auto& body : bodiesOf(*server, "community", "viewthread"))
    detailAsked = detailAsked || body.value("tid", nlohmann::json()) == nlohmann::json(kNewestThreadTid);
  EXPECT_TRUE(detailAsked) << phone.log();
  const Seen thread = readDump(phone.file("thread.json"));
  EXPECT_TRUE(thread.hasClass("PostDetailsTopSprite")) << phone.log();
  EXPECT_TRUE(thread.hasText(kNewestThread));
  EXPECT_TRUE(thread.hasText("板块 :" + kGroup));

  // Back on the card: the same group, still joined, and every card asked for was this group's.
  const Seen again = readDump(phone.file("card_again.json"));
  EXPECT_TRUE(again.hasText(kGroup));
  EXPECT_TRUE(again.hasText("退出圈子"));
  for (const auto& body : bodiesOf(*server, "community", "viewgroup")) EXPECT_EQ(body.value("fid", 0), kGroupFid);

  // The last member's tile came up into the page.
  const auto last = boundsOf(readJson(phone.file("members.json")), kLastMember);
  ASSERT_TRUE(last.has_value()) << "the last member is on show";
  EXPECT_GE(last->value("y", -1.0), 157.0);
  EXPECT_LE(last->value("y", 2000.0) + last->value("height", 0.0), 1136.0);
}

}  // namespace
}  // namespace e2e
