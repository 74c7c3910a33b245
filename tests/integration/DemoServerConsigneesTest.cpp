#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/DemoServerProcess.h"

// The demo club server's consignee addresses, asked as the app asks them.
namespace {

using nlohmann::json;

class DemoServerConsigneesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    logFile = new std::string(
        (std::filesystem::temp_directory_path() / ("sorvani-consignees-" + std::to_string(::getpid()) + ".log")).string());
    server = new platform::testing::DemoServerProcess(
        {std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/demo-server", {}, *logFile});
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    std::filesystem::remove(*logFile);
    delete logFile;
  }
  void SetUp() override {
    ASSERT_TRUE(server->started()) << server->error();
    ASSERT_TRUE(server->control({{"reset", true}}));
  }

  static json call(const std::string& action, json body = json::object()) {
    const auto slash = action.find('/');
    body["mod"] = action.substr(0, slash);
    body["act"] = action.substr(slash + 1);
    return server->api(body);
  }
  static json logIn(const std::string& name, const std::string& password) {
    const json session = call("login/logging", {{"username", name}, {"password", password}});
    EXPECT_FALSE(session.contains("error")) << session;
    return {{"uid", session.value("uid", json())}, {"passkey", session.value("passkey", json())}};
  }
  static json with(json body, const json& session) {
    body.update(session);
    return body;
  }
  // A complete address in 江苏 南京 玄武区, as the add panel sends it (the province id as text).
  static json newAddress() {
    return {{"consignee", "王强"}, {"email", "wq@kavlo-club.cn"}, {"address", "中山路18号"}, {"zipcode", ""},
            {"tel", ""}, {"mobile", "13700000000"}, {"sign_building", ""}, {"best_time", ""},
            {"province", "320000"}, {"city", 320100}, {"district", 320102}};
  }
  static std::vector<int> ids(const json& reply) {
    std::vector<int> out;
    for (const auto& a : reply.value("array", json::array())) out.push_back(a.value("address_id", 0));
    return out;
  }
  static std::vector<int> defaults(const json& reply) {
    std::vector<int> out;
    for (const auto& a : reply.value("array", json::array())) out.push_back(a.value("default_id", 0));
    return out;
  }

  static inline platform::testing::DemoServerProcess* server = nullptr;
  static inline std::string* logFile = nullptr;
};

TEST_F(DemoServerConsigneesTest, EveryActNeedsAMember) {
  for (const char* action : {"flow/consignee", "flow/addconsignee", "flow/ediconsignee", "flow/delconsignee",
                             "flow/setconsignee"}) {
    const json reply = call(action, newAddress());
    EXPECT_EQ(reply["error"].value("debug", ""), "needlogin") << action << reply;
  }
}

TEST_F(DemoServerConsigneesTest, AnAddIsCheckedAndAnswersTheWholeListTheFirstAddressBeingTheDefault) {
  const json session = logIn("kavlo_new", "sorvani2015");
  EXPECT_TRUE(ids(call("flow/consignee", session)).empty());
  const struct {
    const char* field;
    json value;
    const char* msg;
  } refusals[] = {{"consignee", "", "收货人姓名不能为空"},       {"address", "", "详细地址不能为空"},
                  {"mobile", "", "手机号码不能为空"},           {"mobile", "1370000000a", "手机号码格式不正确"},
                  {"email", "wq.kavlo-club.cn", "电子邮件格式不正确"}, {"district", 310101, "请选择配送区域"},
                  {"city", 0, "请选择配送区域"}};
  for (const auto& r : refusals) {
    json body = newAddress();
    body[r.field] = r.value;
    const json reply = call("flow/addconsignee", with(body, session));
    EXPECT_EQ(reply["error"].value("msg", ""), r.msg) << r.field << reply;
  }
  EXPECT_TRUE(ids(call("flow/consignee", session)).empty());

  const json first = call("flow/addconsignee", with(newAddress(), session));
  ASSERT_EQ(ids(first).size(), 1u) << first;
  EXPECT_EQ(first["array"][0].value("province", 0), 320000);
  EXPECT_EQ(first["array"][0].value("consignee", ""), "王强");
  json other = newAddress();
  other["consignee"] = "李娜";
  const json second = call("flow/addconsignee", with(other, session));
  ASSERT_EQ(ids(second).size(), 2u);
  EXPECT_NE(ids(second)[0], ids(second)[1]);
  EXPECT_EQ(defaults(second), (std::vector<int>{1, 0}));
  // Another member's book is untouched.
  EXPECT_EQ(ids(call("flow/consignee", logIn("kavlo_demo", "sorvani2014"))), std::vector<int>{3101});
}

TEST_F(DemoServerConsigneesTest, EditDeleteAndDefaultActOnlyOnTheSessionsOwnAddresses) {
  const json demo = logIn("kavlo_demo", "sorvani2014");
  const json fresh = logIn("kavlo_new", "sorvani2015");
  // Another member's address is not there for this one.
  for (const char* action : {"flow/ediconsignee", "flow/delconsignee", "flow/setconsignee"}) {
    json body = newAddress();
    body["address_id"] = 3101;
    EXPECT_EQ(call(action, with(body, fresh))["error"].value("msg", ""), "该收货地址不存在") << action;
  }
  // A change under another uid than the session's is no session at all, and changes nothing.
  json foreign = with(json{{"address_id", 3101}, {"mobile", "13900001111"}}, demo);
  foreign["uid"] = 1;
  EXPECT_EQ(call("flow/ediconsignee", foreign)["error"].value("debug", ""), "needlogin");
  EXPECT_EQ(call("flow/consignee", demo)["array"][0].value("mobile", ""), "13816881234");

  const json edited =
      call("flow/ediconsignee", with(json{{"address_id", 3101}, {"mobile", "13900001111"}}, demo));
  ASSERT_EQ(ids(edited), std::vector<int>{3101}) << edited;
  EXPECT_EQ(edited["array"][0].value("mobile", ""), "13900001111");
  EXPECT_EQ(edited["array"][0].value("consignee", ""), "张伟");
  EXPECT_EQ(call("flow/ediconsignee", with(json{{"address_id", 3101}, {"mobile", "139"}}, demo))["error"].value("msg", ""),
            "手机号码格式不正确");

  const int added = ids(call("flow/addconsignee", with(newAddress(), demo))).back();
  const json set = call("flow/setconsignee", with(json{{"address_id", added}}, demo));
  EXPECT_EQ(defaults(set), (std::vector<int>{0, 1}));
  // Deleting the default passes the mark to the first address left.
  const json left = call("flow/delconsignee", with(json{{"address_id", added}}, demo));
  EXPECT_EQ(ids(left), std::vector<int>{3101});
  EXPECT_EQ(defaults(left), std::vector<int>{1});
}

}  // namespace
