/*
 * Sends referral forms to a running demo server and follows one of them from refusal through
 * acceptance to being sent again. A complete form is the starting point: the refusal cases spoil
 * one field of a copy, and the unchanged form is then accepted. The steps of the long test build
 * on each other, since the repeated form and the other member's request need the stored record,
 * and the final reset removes it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's referral campaign, asked as the app asks it, against the real server process.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerReferralsTest : public DemoServerSuite<DemoServerReferralsTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("referrals")}); }

  // Returns a form the server accepts as it stands. A braced list whose entries are all pairs
  // starting with a string becomes a JSON object.
  static json referral(const std::string& prospectiveMobile = "13912345678") {
    return {{"comusername", "kavlo_demo"},   {"commobile", "13801386721"},     {"comemail", ""},
            {"comzipcode", ""},              {"cprovince", ""},                {"ccity", ""},
            {"cdistrict", ""},               {"comaddress", ""},
            {"comcar", "·S7 2015款 2.0T 四驱旗舰型##LKV3A2B48EA012345"},
            {"prospectivename", "王小明"},   {"prospectivemobile", prospectiveMobile},
            {"prospectiveemail", "wxm@example.com"}, {"sprovince", ""}, {"scity", ""}, {"sdistrict", ""},
            {"prospectivezipcode", "210000"}, {"address", "玄武区中山路1号"},
            {"brand", 0},                    {"carsets", 1},                   {"dealer_id", 101}};
  }
};

TEST_F(DemoServerReferralsTest, TheIntroductionHasTheRulesTheAgreementAndBothRewardLists) {
  const json intro = call("pdl/index");
  ASSERT_TRUE(intro["array"].is_object());
  EXPECT_GT(intro["array"].value("activity_endtime", 0), 0);
  EXPECT_NE(intro["array"].value("activity_con", "").find("#####"), std::string::npos);
  EXPECT_FALSE(intro["array"]["old_car"].empty());
  EXPECT_FALSE(intro["array"]["pre_car"].empty());
}

TEST_F(DemoServerReferralsTest, AReferralNeedsAMemberIsCheckedStoredOnceAndSentAgainByItsOwner) {
  EXPECT_EQ(call("pdl/apply", referral())["error"].value("debug", ""), "needlogin");
  EXPECT_EQ(call("pdl/again", {{"applyid", 7001}})["error"].value("debug", ""), "needlogin");
  const json demo = textSession(kDemoName, kDemoPassword);

  struct Case {
    const char* key;
    json value;
    const char* refusal;
  };
  // The short mobile number has 7 digits instead of 11. An empty brand is refused although the
  // number 0 in the full form is accepted, so 0 counts as a choice.
  const Case refused[] = {{"prospectivename", "", "请填写意向购车人姓名"},
                          {"address", "", "请填写意向购车人详细地址"},
                          {"prospectivemobile", "1391234", "请输入正确的意向购车人手机号码"},
                          {"brand", "", "请选择意向车型"}};
  for (const auto& c : refused) {
    // Starts from a fresh form each time, so that one case's spoilt field does not carry over to
    // the next.
    json body = referral();
    body[c.key] = c.value;
    EXPECT_EQ(refusalOf(call("pdl/apply", as(demo, body))), c.refusal) << c.key;
  }

  // The refused forms named the same buyer, so acceptance here also shows that none of them was
  // stored.
  const json applied = call("pdl/apply", as(demo, referral()));
  ASSERT_TRUE(applied["array"].is_object()) << applied.dump();
  EXPECT_EQ(applied["array"].value("commobile", ""), "13801386721");
  EXPECT_EQ(applied["array"].value("status", ""), "待审核");
  EXPECT_NE(refusalOf(call("pdl/apply", as(demo, referral()))), "") << "a prospective buyer is recommended once";

  json kept = applied["array"];
  const json again = call("pdl/again", as(demo, kept));
  // The application counts as the first time, so sending it again makes two.
  EXPECT_EQ(again["array"].value("times", 0), 2);
  // Sends the very record its owner just used, so the session is the only difference.
  const json other = textSession("kavlo_new", "sorvani2015");
  EXPECT_EQ(refusalOf(call("pdl/again", as(other, kept))), "没有找到您的推荐记录") << "only its owner sends it again";

  const std::string written = logText();
  EXPECT_NE(written.find("推荐购车 王小明 13912345678"), std::string::npos);

  // The earlier sessions are not used after the reset; the same form is sent under a new login.
  ASSERT_TRUE(server->control({{"reset", true}}));
  EXPECT_TRUE(call("pdl/apply", as(textSession(kDemoName, kDemoPassword), referral()))["array"].is_object())
      << "a reset forgets the run's referrals";
}

}  // namespace
