#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// Where the member taps what shows no text: the header's add button and the default mark of
// the address list's second row.
const std::string kAddButton = "tap 590 38\n";
const std::string kSecondRowMark = "tap 600 269\n";

class AddressBook : public ServerTest {};

TEST_F(AddressBook, AMemberAddsEditsChoosesTheDefaultAndDeletesConsigneeAddresses) {
  Device phone("address-book");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kMemberWithoutCar) +
      "tap-text 收货地址\nwait-text 我的收货地址 5000\nwait-text 暂无记录 5000\nwait 800\n" +
      // The first address, through the three region pickers.
      kAddButton + "wait-text 确认添加 3000\n" + pickNingboYinzhou() +
      fillAddPanel("王强", "wq@kavlo-club.cn", "中山东路18号", "13700000000") + shot("address_add.png") +
      "tap-text 确认添加\nwait-text 添加成功 5000\nwait 1500\n" + shot("address_list.png") +
      "dump " + phone.file("list.json").string() + "\n" +
      // Its new mobile, typed over the stored one in the edit panel.
      "tap-text 王强\nwait-text 确定修改 3000\nwait-text 鄞州区 5000\nwait 800\ntap-text 13700000000\ntype 13900001111\n" +
      shot("address_edit.png") + "tap-text 确定修改\nwait-text 收货地址修改成功 5000\nwait 2500\n" +
      // A second address, made the default; then the first goes.
      kAddButton + "wait-text 确认添加 3000\nwait 1500\n" +
      fillAddPanel("李娜", "ln@kavlo-club.cn", "汉中路5号", "13912345678") +
      "tap-text 确认添加\nwait-text 李娜 5000\nwait 2500\n" + kSecondRowMark + "wait-text 默认地址修改成功 5000\nwait 1500\n" +
      shot("address_list_default.png") + "dump " + phone.file("default.json").string() + "\n" +
      "tap-text 王强\nwait-text 删除地址 3000\nwait 1500\ntap-text 删除地址\nwait 2500\n" + shot("address_after_delete.png") +
      "dump " + phone.file("final.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const auto adds = bodiesOf(*server, "flow", "addconsignee");
  ASSERT_EQ(adds.size(), 2u) << phone.log();
  EXPECT_EQ(adds[0].value("consignee", ""), "王强");
  EXPECT_EQ(adds[0].value("province", ""), "330000");
  EXPECT_EQ(adds[0].value("city", 0), 330200);
  EXPECT_EQ(adds[0].value("district", 0), 330212);
  EXPECT_EQ(adds[0].value("mobile", ""), "13700000000");
  EXPECT_TRUE(readDump(phone.file("list.json")).hasText("中山东路18号"));

  // One change, under the session's own uid, of the address the server gave the first add.
  const auto edits = bodiesOf(*server, "flow", "ediconsignee");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].value("uid", ""), "10087");
  EXPECT_EQ(edits[0].value("mobile", ""), "13900001111");
  EXPECT_EQ(edits[0].value("consignee", ""), "王强");
  EXPECT_EQ(edits[0].value("district", 0), 330212);
  const int firstId = edits[0].value("address_id", 0);
  EXPECT_GT(firstId, 0);

  const auto defaults = bodiesOf(*server, "flow", "setconsignee");
  ASSERT_EQ(defaults.size(), 1u);
  const int secondId = defaults[0].value("address_id", 0);
  EXPECT_NE(secondId, firstId);
  const Seen both = readDump(phone.file("default.json"));
  EXPECT_TRUE(both.hasText("中山东路18号"));
  EXPECT_TRUE(both.hasText("汉中路5号"));
  const auto deletes = bodiesOf(*server, "flow", "delconsignee");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].value("address_id", 0), firstId);

  // The lists answered to each act are what the member saw, without a new listing.
  EXPECT_EQ(bodiesOf(*server, "flow", "consignee").size(), 1u);
  const Seen final = readDump(phone.file("final.json"));
  EXPECT_TRUE(final.hasText("汉中路5号"));
  EXPECT_FALSE(final.hasText("中山东路18号"));
  // And what the server keeps: the second address alone, the default.
  const auto session = server->api({{"mod", "login"}, {"act", "logging"}, {"username", kMemberWithoutCar.name},
                                    {"password", kMemberWithoutCar.password}});
  const auto kept = server->api({{"mod", "flow"}, {"act", "consignee"}, {"uid", session.value("uid", nlohmann::json())},
                                 {"passkey", session.value("passkey", nlohmann::json())}});
  ASSERT_EQ(kept.value("array", nlohmann::json::array()).size(), 1u) << kept;
  EXPECT_EQ(kept["array"][0].value("address_id", 0), secondId);
  EXPECT_EQ(kept["array"][0].value("default_id", 0), 1);
}

}  // namespace
}  // namespace e2e
