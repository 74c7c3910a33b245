#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The demo member's bound mobile and cars (tools/demo-server/fixtures/session.json, cars.json),
// and the number the demo server gives the first card of a run.
const std::string kMobile = "13801386721";
const std::string kCardNumber = "KV62080086000001";
const std::string kSecondCar = "Kavlo S3 自动舒适型";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// From the application tab's K卡 button to the card screen's introduction.
std::string openCard() {
  return "tap 400 1086\nwait-text K卡会员 5000\nsettle\ntap-text K卡会员\nwait-text 我的K卡 5000\nwait 1500\n";
}

bool showsExactly(const Seen& seen, const std::string& text) {
  return std::find(seen.texts.begin(), seen.texts.end(), text) != seen.texts.end();
}

class KCard : public ServerTest {};

TEST_F(KCard, AMemberAppliesByTheLoggedCodeThenActivatesTheCardWithACar) {
  Device phone("kcard");
  // Run 1: the introduction, then the application's code is sent; the code is in the server's log.
  const std::string first = "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) + openCard() +
                            shot("kcard_intro.png") + "dump " + phone.file("intro.json").string() + "\n" +
                            "tap-text 申领\nwait-text 立即发送 3000\nwait 500\n"
                            "tap-text 请输入手机号\ntype " + kMobile + "\ntap-text 立即发送\nwait-text 短信已发送 5000\nquit\n";
  ASSERT_EQ(phone.run(first, server->baseUrl()), 0) << phone.log();
  ASSERT_EQ(bodiesOf(*server, "kcard", "msg").size(), 1u) << phone.log();
  const std::string smsCode = server->lastCode(kMobile);
  ASSERT_FALSE(smsCode.empty());

  // Run 2: the session resumes; the code typed, the card is applied for and shown as mine.
  const std::string second = "wait 2500\n" + openCard() + "tap-text 申领\nwait-text 立即发送 3000\nwait 500\n" +
                             "tap-text 请输入手机号\ntype " + kMobile + "\ntap-text 请输入验证码\ntype " + smsCode +
                             "\nwait 300\n" + shot("kcard_apply.png") +
                             "tap-text 立即申领\nwait-text K卡申领成功 5000\nwait-text " + kCardNumber + " 5000\nwait 2600\n" +
                             shot("kcard_mine.png") + "dump " + phone.file("mine.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(second, server->baseUrl()), 0) << phone.log();
  const auto applications = bodiesOf(*server, "kcard", "newapply");
  ASSERT_EQ(applications.size(), 1u) << phone.log();
  EXPECT_EQ(applications[0].value("code", ""), smsCode);
  const Seen mine = readDump(phone.file("mine.json"));
  EXPECT_TRUE(mine.hasText(kCardNumber));
  EXPECT_TRUE(mine.hasText("虚拟K卡"));
  EXPECT_TRUE(showsExactly(mine, "激活")) << "an applied card offers its activation";

  // Run 3: the card's code from the application's log line; activated with the second car.
  const std::string cardCode = server->lastCode(kCardNumber);
  ASSERT_EQ(cardCode.size(), 6u);
  const std::string third = "wait 2500\n" + openCard() + "tap-text 我的K卡\nwait-text " + kCardNumber + " 3000\nwait 500\n" +
                            "tap-text 激活\nwait-text K卡激活信息 3000\nwait-text " + "Kavlo S7 四驱旗舰型 5000\nwait 500\n" +
                            "tap-name cardNumberInput\ntype " + kCardNumber + "\ntap-name cardCodeInput\ntype " + cardCode +
                            "\ntap-name carPicker\nwait-text " + kSecondCar + " 3000\nwait 500\ntap-text " + kSecondCar +
                            "\nwait 800\n" + shot("kcard_activate.png") +
                            "tap-text 立即激活K卡\nwait-text 激活成功 5000\nwait-text 补领 5000\nwait 2600\n" +
                            "dump " + phone.file("active.json").string() + "\n" +
                            "tap-text 补领\nwait-text K卡补领信息 3000\nwait 1500\n" + shot("kcard_replace.png") +
                            // The rest of the form: the cost shows with the verification picture.
                            "drag 320 1050 320 250 600\nwait 800\ndrag 320 1050 320 250 600\nwait-text 200K币 8000\nwait 500\n" +
                            shot("kcard_replace_bottom.png") + "dump " + phone.file("replace.json").string() + "\n" +
                            // The replacement sent: the picture's answer typed in other letter case.
                            "tap-text 请输入名字\ntype 林晓\ntap-text 请输入地址\ntype 中山路18号\ntap-text 请输入手机号\ntype " +
                            kMobile + "\ntap-text 请输入验证码\ntype k7q2\ntap-text 立即补领K卡\nwait-text 补卡成功 5000\n" +
                            "wait-text KV62080086000002 5000\nwait 2600\ndump " + phone.file("replaced.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(third, server->baseUrl()), 0) << phone.log();

  const auto activations = bodiesOf(*server, "kcard", "active");
  ASSERT_EQ(activations.size(), 1u) << phone.log();
  EXPECT_EQ(activations[0].value("num", ""), kCardNumber);
  EXPECT_EQ(activations[0].value("code", ""), cardCode);
  EXPECT_EQ(activations[0].value("mycar", ""), "302-沪B3M52L");
  const Seen active = readDump(phone.file("active.json"));
  EXPECT_TRUE(active.hasText(kCardNumber));
  EXPECT_TRUE(showsExactly(active, "补领")) << "an active card offers its replacement";
  EXPECT_FALSE(showsExactly(active, "激活"));

  const Seen replace = readDump(phone.file("replace.json"));
  EXPECT_TRUE(replace.hasText("K卡遗失"));
  EXPECT_TRUE(replace.hasText("200K币"));
  const auto replacements = bodiesOf(*server, "kcard", "oldapply");
  ASSERT_EQ(replacements.size(), 1u) << phone.log();
  EXPECT_EQ(replacements[0].value("carowner", ""), "林晓");
  EXPECT_EQ(replacements[0].value("address", ""), "中山路18号");
  EXPECT_EQ(replacements[0].value("applyreason", 0), 1);
  EXPECT_FALSE(replacements[0].value("province", "").empty());
  EXPECT_FALSE(replacements[0].value("district", "").empty());
  // The new card is the member's card now, waiting for its activation.
  const Seen replaced = readDump(phone.file("replaced.json"));
  EXPECT_TRUE(replaced.hasText("实体K卡"));
  EXPECT_TRUE(showsExactly(replaced, "激活"));

  const Seen intro = readDump(phone.file("intro.json"));
  EXPECT_TRUE(intro.hasText("工时费享受九折优惠"));
}

}  // namespace
}  // namespace e2e
