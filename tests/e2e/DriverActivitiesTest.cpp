#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The first activity of tools/demo-server/fixtures/activity/index.json, with its three
// sign-up fields.
const std::string kWelcome = welcomeLine(kDemoMember.name);
const std::string kDrive = "S7车主夏日自驾·千岛湖两日游";
const std::string kJoin = "参加：18";
const std::string kJoined = "已参加：19";
const int kDriveTid = 301;

// The bottom bar's 互动 and 我的 buttons, the interactive tab's activities tab; the sign-up
// form's three inputs, its message area and its button, as the form stands for this activity.
const std::string kInteractiveTab = "tap 240 1086\n";
const std::string kMyTab = "tap 560 1086\n";
const std::string kActivitiesTab = "tap 560 120\n";
const std::string kFillTheForm = "tap 405 398\ntype 张伟\ntap 405 485\ntype 13801386721\ntap 405 570\ntype 2\n"
                                 "tap 405 670\ntype 带一个孩子，周六见\nwait 300\n";
const std::string kSubmit = "tap 320 796\n";
// The form is up once its message row shows and its opening has settled.
const std::string kFormUp = "wait-text 留言 5000\nwait 500\nsettle\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

std::string toTheActivities() {
  // The forum's first tab shows first; the activities are the fourth picture tab.
  return kInteractiveTab + "wait-text 精选热贴 5000\nwait 800\nsettle\n" + kActivitiesTab + "wait-text " + kDrive +
         " 5000\nwait 2500\n";
}

class DriverActivities : public ServerTest {};

TEST_F(DriverActivities, AMemberSignsUpOnceAndASecondAttemptMeetsTheServersRefusal) {
  Device phone("driver-activities");
  const std::string first = "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) +
                            toTheActivities() +
                            shot("activity_list.png") + "tap-text " + kJoin + "\n" + kFormUp + kFillTheForm +
                            shot("activity_signup.png") + kSubmit + "wait-text 参加成功 5000\n" +
                            // The list is asked again: the row shows the sign-up.
                            "wait-text " + kJoined + " 5000\nwait 500\ndump " + phone.file("joined.json").string() +
                            "\nquit\n";
  ASSERT_EQ(phone.run(first, server->baseUrl()), 0) << phone.log();
  const auto applies = bodiesOf(*server, "activity", "apply");
  ASSERT_EQ(applies.size(), 1u) << phone.log();
  EXPECT_EQ(applies[0].value("tid", 0), kDriveTid);
  EXPECT_EQ(applies[0].value("message", ""), "带一个孩子，周六见");
  EXPECT_EQ(applies[0]["userfield"].size(), 3u);
  EXPECT_EQ(applies[0]["userfield"][1].value("value", ""), "13801386721");
  EXPECT_TRUE(readDump(phone.file("joined.json")).hasText(kJoined));
  EXPECT_GE(bodiesOf(*server, "activity", "index").size(), 2u) << "asked once more after the sign-up";

  // A listing that lags behind the sign-up (as another phone's would) offers the button again.
  ASSERT_TRUE(server->control({{"action", "activity/index"}, {"setInRecords", {{"isapply", 0}}}}));
  const std::string second = "wait 1500\n" + kMyTab + "wait-text " + kWelcome + " 5000\n" + toTheActivities() +
                             "tap-text 参加：19\n" + kFormUp + kFillTheForm + kSubmit +
                             "wait-text 您已经报名过该活动 5000\nwait 300\ndump " +
                             phone.file("refused.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(second, server->baseUrl()), 0) << phone.log();
  EXPECT_EQ(bodiesOf(*server, "activity", "apply").size(), 2u);
  EXPECT_TRUE(readDump(phone.file("refused.json")).hasText("参加活动")) << "the form stays open";
  // The server holds the one sign-up.
  const auto listing = server->api({{"mod", "activity"}, {"act", "index"}});
  int count = 0;
  for (const auto& a : listing.value("array", nlohmann::json::array()))
    if (a.value("tid", 0) == kDriveTid) count = a.value("applynumber", 0);
  EXPECT_EQ(count, 19);
}

}  // namespace
}  // namespace e2e
