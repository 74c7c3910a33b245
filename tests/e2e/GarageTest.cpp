#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The demo member without a car (tools/demo-server/fixtures/session.json), and a car body
// number the demo dealers have service records of (fixtures/cars.json).
const std::string kVin = "LKV7E3C26GA054321";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// Whether the dump holds a visible object of that name.
bool hasName(const nlohmann::json& node, const std::string& name) {
  if (node.is_array()) {
    for (const auto& c : node)
      if (hasName(c, name)) return true;
    return false;
  }
  if (!node.is_object()) return false;
  if (node.value("name", "") == name) return true;
  for (const auto& [k, v] : node.items())
    if ((v.is_object() || v.is_array()) && hasName(v, name)) return true;
  return false;
}
nlohmann::json readTree(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

class Garage : public ServerTest {};

TEST_F(Garage, AMemberWithoutACarAddsOneWhichBecomesTheUsualCarAndOpensItsServiceHistory) {
  Device phone("garage");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kMemberWithoutCar) +
      // The my-car hub of a member without a car: the failed car list sends the member to the garage's form.
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 我的爱车\nwait-text 请先添加您的爱车 5000\nwait-text Kavlo S3 5000\nwait 600\n" +
      "dump " + phone.file("notice.json").string() + "\n" +
      "tap-text Kavlo S3\nwait-text Kavlo S7 3000\nwait 500\ntap-text Kavlo S7\n"
      "wait-text 2015款 2.0T 两驱豪华型 5000\nwait 500\ntap-text 2015款 2.0T 两驱豪华型\n"
      "wait-text 2015款 2.0T 四驱旗舰型 3000\nwait 500\ntap-text 2015款 2.0T 四驱旗舰型\nwait 500\n"
      "tap-text 请输入车主姓名\ntype 林晓\ntap-text 17位车架号\ntype " + kVin + "\nwait 300\n" +
      shot("add_car.png") + "tap-text 立即认证并添加\nwait-text 添加成功 5000\n" +
      "tap-text 我的车库\nwait 3000\n" + shot("garage.png") +
      "dump " + phone.file("garage.json").string() + "\n" +
      // Back to the hub, which now has the car, and its service history.
      "key back\nwait-text 维保记录 5000\nwait 800\ntap-text 维保记录\nwait-text 维修ID873560 5000\nwait 1500\n" + shot("service_history.png") +
      "dump " + phone.file("history.json").string() + "\n" +
      "tap-text 维修ID873560\nwait-text 订单详情 3000\nwait 800\n" + shot("service_order.png") +
      "dump " + phone.file("order.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  EXPECT_TRUE(readDump(phone.file("notice.json")).hasText("添加爱车信息"));

  const auto adds = bodiesOf(*server, "car", "add");
  ASSERT_EQ(adds.size(), 1u) << phone.log();
  EXPECT_EQ(adds[0].value("name", ""), "林晓");
  EXPECT_EQ(adds[0].value("vin", ""), kVin);
  EXPECT_EQ(adds[0].value("setsid", 0), 13);
  EXPECT_EQ(adds[0].value("modelid", 0), 1302);

  // The new car is in the garage, with the usual-car mark.
  const Seen garage = readDump(phone.file("garage.json"));
  EXPECT_TRUE(garage.hasClass("MycarListItemRenderer"));
  EXPECT_TRUE(garage.hasText("我的第 1部Kavlo车 \nKavlo·S7 2015款 2.0T 四驱旗舰型"));
  EXPECT_TRUE(garage.hasText("待上牌"));
  EXPECT_TRUE(hasName(readTree(phone.file("garage.json")), "mainCarIcon-on"));

  // Its service history: the dealers' orders for its number, all periods.
  const auto asked = bodiesOf(*server, "car", "servicehistory");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().value("datezone", -1), 0);
  const Seen history = readDump(phone.file("history.json"));
  EXPECT_TRUE(history.hasText("维修ID848803"));
  EXPECT_TRUE(history.hasText("上海嘉定Kavlo授权服务站"));
  const Seen order = readDump(phone.file("order.json"));
  EXPECT_TRUE(order.hasText("二手车过户前检测"));
}

}  // namespace
}  // namespace e2e
