/*
 * Drives the balance request and the points-log request through their events, with a session put
 * straight into the store instead of coming from a login. Each test dispatches an event, plays one
 * reply to it and reads the result from the store. The store is shared by all steps of a test, so
 * the balance is set to a marker value before a reply whose effect is to be seen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command/general/GeneralFixture.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/event/AccountEvent.h"
#include "app/model/GameData.h"
#include "app/model/my/AccountLogSimpleVO.h"
#include "app/model/my/AccountLogVO.h"

namespace app::testing {
namespace {

// The context as it stands once the "my" tab was first shown.
class AccountCommandsTest : public GeneralFixture {
 protected:
  void SetUp() override {
    GeneralFixture::SetUp();
    context->configure<MyConfig>();
    // These two values are where the `uid` and `passkey` of the request bodies come from, as the
    // events themselves carry no data.
    store().setUid(Value("5"));
    store().setPassKey(Value("k5"));
  }
  void send(std::string_view type) { dispatch(std::make_shared<AccountEvent>(type)); }
};

TEST_F(AccountCommandsTest, BothRequestsCarryOnlyTheActionAndTheSession) {
  for (auto [type, act] : {std::pair{AccountEvent::MY_ACCOUNT_EVENT, "myaccount"},
                           std::pair{AccountEvent::LOG_ACCOUNT_EVENT, "logaccount"}}) {
    SCOPED_TRACE(act);
    const auto before = sentCount();
    send(type);
    ASSERT_EQ(sentCount(), before + 1);
    const Value body = lastBody();
    const auto keys = body.keys();
    // Comparing the whole key set makes an extra field fail as well as a missing one, whatever
    // their order.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), (std::set<std::string>{"mod", "act", "uid", "passkey"}));
    EXPECT_EQ(body.get("mod").asString(), "account");
    EXPECT_EQ(body.get("act").asString(), act);
    EXPECT_EQ(body.get("uid").asString(), "5");
  }
}

TEST_F(AccountCommandsTest, TheBalanceIsAWholeNumberAndAMissingOneIsZero) {
  struct Case {
    const char* reply;
    int expected;
  };
  // Number and numeric text are both accepted, a fraction is cut off (45.8 gives 45, not 46), and
  // text that is no number counts as 0.
  const Case cases[] = {
      {R"({"myaccount":300})", 300},
      {R"({"myaccount":"120"})", 120},
      {R"({"myaccount":45.8})", 45},
      {R"({"other":1})", 0},
      {R"({"myaccount":"很多"})", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // No case expects 77, so a 0 afterwards was written by the reply and is not a leftover.
    store().setMyaccount(77);
    send(AccountEvent::MY_ACCOUNT_EVENT);
    answer(c.reply);
    EXPECT_EQ(store().myaccount(), c.expected);
  }
  // A refused request keeps the balance the member saw last.
  store().setMyaccount(77);
  send(AccountEvent::MY_ACCOUNT_EVENT);
  answer(R"({"error":{"Msg":"服务器忙"}})");
  EXPECT_EQ(store().myaccount(), 77);
}

TEST_F(AccountCommandsTest, TheRecordIsTheObjectUnderArrayAndNewOnEveryReply) {
  // The first entry has its time and points as numbers, the second as strings; the second is the
  // one checked field by field, so the conversion is covered.
  const char* reply = R"({"array":{"money":12,"points":350,"log":[
      {"change_time":1393808707,"pay_points":-200,"order_sn":"K2014030301","change_desc":"兑换机油滤清器"},
      {"change_time":"1393900000","pay_points":"-150","order_sn":"K2014030402","change_desc":"兑换雨刮片"}]}})";
  send(AccountEvent::LOG_ACCOUNT_EVENT);
  answer(reply);
  auto first = store().accountLogVO();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->money, 12);
  EXPECT_EQ(first->points, 350);
  ASSERT_NE(first->log, nullptr);
  ASSERT_EQ(first->log->size(), 2u);
  const auto& second = *(*first->log)[1];
  EXPECT_EQ(second.change_time, 1393900000);
  EXPECT_EQ(second.pay_points, -150);
  EXPECT_EQ(second.order_sn.value_or(""), "K2014030402");
  EXPECT_EQ(second.change_desc.value_or(""), "兑换雨刮片");

  send(AccountEvent::LOG_ACCOUNT_EVENT);
  answer(reply);
  // Compares the pointers, not the contents: the same text must still give another object, by
  // which a new reply can be told from the old one.
  EXPECT_NE(store().accountLogVO(), first) << "the same record again is still a new delivery";

  send(AccountEvent::LOG_ACCOUNT_EVENT);
  answer(R"({"error":{"Msg":"服务器忙"}})");
  EXPECT_NE(store().accountLogVO(), nullptr) << "a refusal leaves the record";
}

}  // namespace
}  // namespace app::testing
