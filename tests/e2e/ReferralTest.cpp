#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// Scrolls the campaign page up by 700 pixels, from the form's title column.
const std::string kScrollDown = "drag 60 1000 60 300 600\nwait 1200\n";

class Referral : public ServerTest {};

TEST_F(Referral, AMemberRecommendsAProspectiveBuyerAndSeesTheResult) {
  Device phone("referral");
  // The recommendation's answer is held back, so that the member's second tap comes while it is on its way.
  ASSERT_TRUE(server->control({{"action", "pdl/apply"}, {"delayMs", 2500}, {"times", 1}}));
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) +
      // The campaign from the application tab's button, on its introduction.
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 推荐购车\nwait-text 老车主活动通道 5000\n"
      "wait-text 2000 K币 5000\nwait 2500\n" + shot("referral_intro.png") +
      "dump " + phone.file("intro.json").string() + "\n" +
      // The flow tab's picture, and back to the introduction.
      "tap-text 活动流程\nwait 2500\n" + shot("referral_flow.png") + "dump " + phone.file("flow.json").string() + "\n" +
      "tap-text 活动介绍\nwait-text 老车主活动通道 5000\nwait 2500\n" +
      // The rules' foot, the agreement, and its tick leading to the join form, which fills
      // its pickers by itself down to a dealer.
      kScrollDown + "wait-text 老车主活动通道 3000\n" + shot("referral_intro_rules.png") +
      "tap-text 老车主活动通道\nwait-text 我已阅读并同意活动规则 3000\nwait 800\n" + shot("referral_agreement.png") +
      "tap-text 我已阅读并同意活动规则\nwait-text 推荐购车信息 5000\nwait 4000\n" +
      shot("referral_join_top.png") + "drag 60 900 60 400 600\nwait 1200\n" +
      "tap-name proName\ntype 王小明\ntap-name proMobile\ntype 13912345678\n"
      "tap-name proEmail\ntype wxm@example.com\ntap-name proZipcode\ntype 210000\n"
      "tap-name proAddress\ntype 江苏省南京市\ntap-name proDetailAddress\ntype 玄武区中山路1号\nwait 500\n" +
      shot("referral_join.png") + kScrollDown + "wait-text 南京宁众Kavlo 4S店 3000\n" +
      "dump " + phone.file("form.json").string() + "\n" +
      "tap-text 提交推荐\nwait 300\ntap-text 提交推荐\nwait-text 再推荐一位 8000\nwait 1000\n" +
      shot("referral_result.png") + "dump " + phone.file("result.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const Seen intro = readDump(phone.file("intro.json"));
  EXPECT_TRUE(intro.hasText("免费基础保养一次"));
  EXPECT_TRUE(intro.hasText("活动截止日期"));

  EXPECT_TRUE(readDump(phone.file("flow.json")).hasClass("Image"));
  EXPECT_EQ(bodiesOf(*server, "pdl", "index").size(), 2u) << "each arrival of the introduction asks for it";

  const auto applied = bodiesOf(*server, "pdl", "apply");
  ASSERT_EQ(applied.size(), 1u) << phone.log();
  EXPECT_EQ(applied[0].value("comusername", ""), "kavlo_demo");
  EXPECT_EQ(applied[0].value("commobile", ""), "13801386721");
  EXPECT_EQ(applied[0].value("prospectivename", ""), "王小明");
  EXPECT_EQ(applied[0].value("prospectivemobile", ""), "13912345678");
  EXPECT_EQ(applied[0].value("prospectiveemail", ""), "wxm@example.com");
  EXPECT_EQ(applied[0].value("prospectivezipcode", ""), "210000");
  EXPECT_EQ(applied[0].value("address", ""), "玄武区中山路1号");
  EXPECT_EQ(applied[0].value("brand", -1), 0);
  EXPECT_EQ(applied[0].value("carsets", -1), 0);
  EXPECT_EQ(applied[0].value("dealer_id", 0), 101);

  const Seen result = readDump(phone.file("result.json"));
  EXPECT_TRUE(result.hasText("13801386721"));
  EXPECT_TRUE(result.hasText("推荐信息已提交成功"));
}

}  // namespace
}  // namespace e2e
