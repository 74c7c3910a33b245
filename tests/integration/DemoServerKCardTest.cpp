/*
 * Drives the K卡 actions from application through activation to replacement, and checks the refusal
 * text along the way. server->lastCode fetches the latest code, by mobile number when applying and
 * by card number when activating. A test therefore has to apply first, take the number from
 * cards(), then look up the code. applied() does the application part for the tests that need a
 * card in hand.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's K卡, asked as the app asks it, against the real server process whose
// request log holds the codes: applying by SMS code, activating with the card's code and a
// car, and replacing the card in force.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerKCardTest : public DemoServerSuite<DemoServerKCardTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("kcard")}); }
  void SetUp() override {
    DemoServerSuite::SetUp();
    if (HasFatalFailure()) return;
    session = logIn(kDemoName, kDemoPassword);
  }

  // Asks the server anew on each call, so status changes made by the last action show up.
  json cards() const { return call("kcard/index", {}, session)["array"][0]["mycards"]; }
  // Applies for a card by the SMS code from the log; its number.
  std::string applied() const {
    // The message must be requested before lastCode is read. EXPECT is used since the ASSERT
    // macros return without a value and don't compile in a function that returns a string.
    EXPECT_FALSE(call("kcard/msg", {{"mobile", "13801386721"}}, session).contains("error"));
    const json reply =
        call("kcard/newapply", {{"mobile", "13801386721"}, {"code", server->lastCode("13801386721")}}, session);
    EXPECT_FALSE(reply.contains("error")) << reply.dump();
    return cards()[0].value("card_number", "");
  }

  json session;
};

TEST_F(DemoServerKCardTest, TheCardActionsNeedALoggedInMember) {
  for (const char* action : {"kcard/active", "kcard/credit", "kcard/oldapply"}) {
    const json reply = call(action);
    ASSERT_TRUE(reply.contains("error")) << action;
    EXPECT_EQ(reply["error"].value("debug", ""), "needlogin") << action;
  }
}

TEST_F(DemoServerKCardTest, AnAppliedCardIsActivatedByItsLoggedCodeWithOneOfTheMembersCars) {
  // Refusals carry their text where the app reads it.
  EXPECT_EQ(refusalOf(call("kcard/newapply", {{"mobile", "13801386721"}, {"code", "000000"}}, session)),
            "验证码错误，请重新获取");
  const std::string number = applied();
  // The code is wrong here as well, yet the answer is about the card already held, so that check
  // comes before the code check.
  EXPECT_EQ(refusalOf(call("kcard/newapply", {{"mobile", "13801386721"}, {"code", "000000"}}, session)),
            "您已持有Kavlo K卡，无需重复申领");
  ASSERT_EQ(cards()[0].value("card_status", ""), "已申领");
  const std::string code = server->lastCode(number);
  ASSERT_EQ(code.size(), 6u) << "the application's log gives the card's activation code";

  struct Case {
    json fields;
    const char* refusal;
  };
  // Each row spoils one thing: an unknown number, a wrong code, car 301 with the plate of car 302,
  // and a car that isn't the member's.
  const Case refused[] = {
      {{{"num", "KV00"}, {"code", code}, {"mycar", "301-沪A7K82Q"}}, "K卡卡号不存在，请核对后再试"},
      {{{"num", number}, {"code", "000000"}, {"mycar", "301-沪A7K82Q"}}, "K卡验证码错误"},
      {{{"num", number}, {"code", code}, {"mycar", "301-沪B3M52L"}}, "请选择您的爱车"},
      {{{"num", number}, {"code", code}, {"mycar", "501-京A00001"}}, "请选择您的爱车"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.fields.dump());
    EXPECT_EQ(refusalOf(call("kcard/active", c.fields, session)), c.refusal);
    EXPECT_EQ(cards()[0].value("card_status", ""), "已申领");
  }

  const json done = call("kcard/active", {{"num", number}, {"code", code}, {"mycar", "302-沪B3M52L"}}, session);
  ASSERT_FALSE(done.contains("error")) << done.dump();
  EXPECT_EQ(cards()[0].value("card_status", ""), "已激活");
  EXPECT_EQ(refusalOf(call("kcard/active", {{"num", number}, {"code", code}, {"mycar", "302-沪B3M52L"}}, session)),
            "该K卡已激活，无需重复激活");
}

TEST_F(DemoServerKCardTest, AReplacementCostsWholeKCoinsVoidsTheCardAndListsTheNewOneFirst) {
  const json cost = call("kcard/credit", {}, session);
  ASSERT_TRUE(cost["return"].is_number_integer()) << cost.dump();
  EXPECT_GT(cost["return"].get<int>(), 0);
  // This has to run before applied(), while the member holds no card to replace.
  EXPECT_EQ(refusalOf(call("kcard/oldapply", {{"carowner", "林晓"}}, session)), "您还没有可补领的K卡");

  const std::string number = applied();
  const json whole{{"carowner", "林晓"}, {"mobile", "13801386721"}, {"province", "上海市"}, {"city", "上海市"},
                   {"district", "浦东新区"}, {"address", "张杨路500号"}, {"applyreason", 1}};
  struct Case {
    const char* field;
    json value;
    const char* refusal;
  };
  const Case refused[] = {
      {"carowner", "", "请输入车主姓名"},
      {"mobile", "1380138", "请输入正确的手机号码"},
      {"district", "", "请填写完整的物流地址"},
      {"applyreason", 3, "请选择申请缘由"},
  };
  // Each case starts from the complete form and overwrites one field, so the refusal can only come
  // from that field; the card count shows that no new card was issued.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.field);
    json fields = whole;
    fields[c.field] = c.value;
    EXPECT_EQ(refusalOf(call("kcard/oldapply", fields, session)), c.refusal);
    EXPECT_EQ(cards().size(), 1u);
  }

  const json done = call("kcard/oldapply", whole, session);
  ASSERT_FALSE(done.contains("error")) << done.dump();
  const json after = cards();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].value("card_status", ""), "已补领");
  EXPECT_NE(after[0].value("card_number", ""), number);
  EXPECT_EQ(after[1].value("card_number", ""), number);
  EXPECT_EQ(after[1].value("card_status", ""), "已作废");
  // The old number is refused as void even with the code logged for it.
  EXPECT_EQ(refusalOf(call("kcard/active",
                           {{"num", number}, {"code", server->lastCode(number)}, {"mycar", "301-沪A7K82Q"}}, session)),
            "该K卡已作废");
  // The replacement has its own code, looked up by the new number, and can be activated like a
  // first card.
  const std::string fresh = after[0].value("card_number", "");
  EXPECT_FALSE(
      call("kcard/active", {{"num", fresh}, {"code", server->lastCode(fresh)}, {"mycar", "301-沪A7K82Q"}}, session)
          .contains("error"));
}

}  // namespace
