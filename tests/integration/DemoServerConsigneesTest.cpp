/*
 * Tests a member's book of delivery addresses: adding, editing, deleting and choosing the default.
 * Each successful change answers the whole list, so the tests read ids and default marks straight
 * from the reply. Refused requests are followed by a fresh listing to show that nothing changed.
 * The newcomer starts with an empty book and the demo member with the single address 3101, and
 * both facts are relied on as starting state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's consignee addresses, asked as the app asks them.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerConsigneesTest : public DemoServerSuite<DemoServerConsigneesTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("consignees")}); }

  // A complete address in 江苏 南京 玄武区, as the add panel sends it (the province id as text).
  static json newAddress() {
    // Valid as it stands, with postcode, telephone and the last two text fields left blank, so
    // these are optional. City and district are numbers although the province is text.
    return {{"consignee", "王强"}, {"email", "wq@kavlo-club.cn"}, {"address", "中山路18号"}, {"zipcode", ""},
            {"tel", ""}, {"mobile", "13700000000"}, {"sign_building", ""}, {"best_time", ""},
            {"province", "320000"}, {"city", 320100}, {"district", 320102}};
  }
};

TEST_F(DemoServerConsigneesTest, EveryActNeedsAMember) {
  // The body is complete, so only the missing session can cause the refusal.
  for (const char* action : {"flow/consignee", "flow/addconsignee", "flow/ediconsignee", "flow/delconsignee",
                             "flow/setconsignee"}) {
    const json reply = call(action, newAddress());
    EXPECT_EQ(reply["error"].value("debug", ""), "needlogin") << action << reply;
  }
}

TEST_F(DemoServerConsigneesTest, AnAddIsCheckedAndAnswersTheWholeListTheFirstAddressBeingTheDefault) {
  const json session = logIn("kavlo_new", "sorvani2015");
  EXPECT_TRUE(idsOf(call("flow/consignee", session), "address_id").empty());
  // Each row spoils one field. District 310101 is a well-formed code but lies outside city 320100,
  // so it gets the same message as a city of 0.
  const struct {
    const char* field;
    json value;
    const char* msg;
  } refusals[] = {{"consignee", "", "收货人姓名不能为空"},       {"address", "", "详细地址不能为空"},
                  {"mobile", "", "手机号码不能为空"},           {"mobile", "1370000000a", "手机号码格式不正确"},
                  {"email", "wq.kavlo-club.cn", "电子邮件格式不正确"}, {"district", 310101, "请选择配送区域"},
                  {"city", 0, "请选择配送区域"}};
  for (const auto& r : refusals) {
    // A new copy for each row keeps earlier bad values out.
    json body = newAddress();
    body[r.field] = r.value;
    const json reply = call("flow/addconsignee", as(session, body));
    EXPECT_EQ(reply["error"].value("msg", ""), r.msg) << r.field << reply;
  }
  EXPECT_TRUE(idsOf(call("flow/consignee", session), "address_id").empty());

  const json first = call("flow/addconsignee", as(session, newAddress()));
  ASSERT_EQ(idsOf(first, "address_id").size(), 1u) << first;
  // The province was sent as text and must come back as a number, because `value()` with an int
  // default throws on a string.
  EXPECT_EQ(first["array"][0].value("province", 0), 320000);
  EXPECT_EQ(first["array"][0].value("consignee", ""), "王强");
  json other = newAddress();
  other["consignee"] = "李娜";
  const json second = call("flow/addconsignee", as(session, other));
  // Asserted because the next line reads both positions.
  ASSERT_EQ(idsOf(second, "address_id").size(), 2u);
  EXPECT_NE(idsOf(second, "address_id")[0], idsOf(second, "address_id")[1]);
  // `default_id` is a flag, not an id: 1 marks the default address. The second add leaves the mark
  // on the first.
  EXPECT_EQ(idsOf(second, "default_id"), (std::vector<int>{1, 0}));
  // Another member's book is untouched.
  EXPECT_EQ(idsOf(call("flow/consignee", logIn(kDemoName, kDemoPassword)), "address_id"), std::vector<int>{3101});
}

TEST_F(DemoServerConsigneesTest, EditDeleteAndDefaultActOnlyOnTheSessionsOwnAddresses) {
  const json demo = logIn(kDemoName, kDemoPassword);
  const json fresh = logIn("kavlo_new", "sorvani2015");
  // Another member's address is not there for this one.
  for (const char* action : {"flow/ediconsignee", "flow/delconsignee", "flow/setconsignee"}) {
    json body = newAddress();
    // All other fields are valid, so the edit is refused for the address alone, and with the same
    // message as the other two actions.
    body["address_id"] = 3101;
    EXPECT_EQ(call(action, as(fresh, body))["error"].value("msg", ""), "该收货地址不存在") << action;
  }
  // A change under another uid than the session's is no session at all, and changes nothing.
  json foreign = as(demo, json{{"address_id", 3101}, {"mobile", "13900001111"}});
  // Written over the finished body, so the rest of the demo member's session stays in place and
  // only the uid disagrees.
  foreign["uid"] = 1;
  EXPECT_EQ(call("flow/ediconsignee", foreign)["error"].value("debug", ""), "needlogin");
  EXPECT_EQ(call("flow/consignee", demo)["array"][0].value("mobile", ""), "13816881234");

  // An edit may send just the fields that change; the name checked below keeps its stored value.
  const json edited =
      call("flow/ediconsignee", as(demo, json{{"address_id", 3101}, {"mobile", "13900001111"}}));
  ASSERT_EQ(idsOf(edited, "address_id"), std::vector<int>{3101}) << edited;
  EXPECT_EQ(edited["array"][0].value("mobile", ""), "13900001111");
  EXPECT_EQ(edited["array"][0].value("consignee", ""), "张伟");
  // A field sent in an edit goes through the same format check as in an add.
  EXPECT_EQ(call("flow/ediconsignee", as(demo, json{{"address_id", 3101}, {"mobile", "139"}}))["error"].value("msg", ""),
            "手机号码格式不正确");

  // The new address is appended, so its server-assigned id is the last in the list.
  const int added = idsOf(call("flow/addconsignee", as(demo, newAddress())), "address_id").back();
  const json set = call("flow/setconsignee", as(demo, json{{"address_id", added}}));
  // The mark moves from 3101 to the new address while the order of the list stays the same.
  EXPECT_EQ(idsOf(set, "default_id"), (std::vector<int>{0, 1}));
  // Deleting the default passes the mark to the first address left.
  const json left = call("flow/delconsignee", as(demo, json{{"address_id", added}}));
  EXPECT_EQ(idsOf(left, "address_id"), std::vector<int>{3101});
  EXPECT_EQ(idsOf(left, "default_id"), std::vector<int>{1});
}

}  // namespace
