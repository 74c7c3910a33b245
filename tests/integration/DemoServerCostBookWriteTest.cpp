/*
 * Checks saving to the cost book and reading back a car's latest refuelling, as a logged-in demo
 * member. SetUp logs in before each test and keeps the reply in session; asMember joins it to a
 * request body, so a test states only the fields it is about. The success test saves several
 * entries and reads the result with car/last; the refusal test sends bad bodies and looks for a
 * telling word in the message.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's cost book saves and the last refuelling, asked as the entry forms ask.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerCostBookWriteTest : public DemoServerSuite<DemoServerCostBookWriteTest> {
 protected:
  void SetUp() override {
    DemoServerSuite::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so without this check the login
    // would still be tried.
    if (HasFatalFailure()) return;
    session = loginReply(kDemoName, kDemoPassword, "device-1");
    ASSERT_TRUE(session.contains("passkey")) << session.dump();
  }

  json asMember(const std::string& action, json body) const {
    return call(action, as(session, std::move(body)));
  }
  static std::string msgOf(const json& reply) {
    // Takes "msg", then "Msg", and gives an empty string for a reply without an error, so
    // searching it for a word fails when a save went through.
    return reply.contains("error") ? reply["error"].value("msg", reply["error"].value("Msg", "")) : "";
  }

  json session;
};

json fuel(int carid, const std::string& mileage) {
  return {{"carid", carid},     {"isfull1", 0},          {"occurdate", "2026-12-1"}, {"mileage", mileage},
          {"oiltype", 2},       {"oilprice", "8"},       {"totalprice", "320"},      {"oilamount", "40"},
          {"oilenv", 1},        {"aircondition", 0}};
}

TEST_F(DemoServerCostBookWriteTest, TheLastRefuellingIsTheLatestFuelEntryOfThatCar) {
  const json seeded = asMember("car/last", {{"carid", 301}});
  ASSERT_TRUE(seeded.contains("array")) << seeded.dump();
  EXPECT_TRUE(seeded["array"].contains("mileage")) << "the book starts with the fixtures' refuellings";

  EXPECT_EQ(asMember("car/oil", fuel(301, "15200")).value("return", ""), "记账成功");
  EXPECT_EQ(asMember("car/oil", fuel(301, "15650")).value("return", ""), "记账成功");
  // Saved after car 301's refuellings, so a lookup that ignored carid would answer 800 instead of
  // 15650.
  EXPECT_EQ(asMember("car/oil", fuel(302, "800")).value("return", ""), "记账成功");
  // Another category in between is not a refuelling.
  ASSERT_EQ(asMember("car/stop", {{"carid", 301}, {"summary", ""}, {"occurdate", ""}, {"totalprice", "15"}, {"placename", ""}})
                .value("return", ""),
            "记账成功");

  const json last = asMember("car/last", {{"carid", 301}});
  ASSERT_TRUE(last.contains("array")) << last.dump();
  EXPECT_EQ(last["array"].value("mileage", ""), "15650");
  EXPECT_GT(last["array"].value("updatetime", 0LL), 0);
  // fuel() sends an amount of 40, which is the total of 320 at a price of 8; the memo must mention
  // it.
  EXPECT_NE(last["array"].value("memo", "").find("40"), std::string::npos);
}

TEST_F(DemoServerCostBookWriteTest, SavesAreRefusedForOthersCarsBadAmountsAndMissingItems) {
  struct Case {
    const char* action;
    json body;
    const char* why;
  };
  const Case cases[] = {
      {"car/buy", {{"carid", 303}, {"summary", ""}, {"occurdate", ""}, {"totalprice", "1"}, {"feetype", "其他"}}, "车辆"},
      {"car/buy", {{"carid", 0}, {"totalprice", "1"}}, "车辆"},
      {"car/income", {{"carid", 301}, {"summary", ""}, {"occurdate", ""}, {"totalprice", "12a"}}, "数字"},
      {"car/maintian", {{"carid", 301}, {"totalprice", "200"}, {"itemprice", json::array()}}, "项目"},
      {"car/oil", {{"carid", 301}, {"occurdate", "2026-12-1"}, {"oiltype", 0}, {"totalprice", "1"}}, "燃油"},
  };
  for (const auto& c : cases) {
    const json answer = asMember(c.action, c.body);
    EXPECT_NE(msgOf(answer).find(c.why), std::string::npos) << c.action << " " << answer.dump();
  }
  // Without a session the saves ask for a login.
  const json anonymous = call("car/oil", fuel(301, "1"));
  ASSERT_TRUE(anonymous.contains("error")) << anonymous.dump();
  EXPECT_EQ(anonymous["error"].value("debug", ""), "needlogin");
}

}  // namespace
