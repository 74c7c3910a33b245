#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

class CostEntry : public ServerTest {};

// kavlo_demo's usual car is 301 (tools/demo-server/fixtures/cars.json); its first fuel grade
// is 92号 (key 1) and its third driving environment 高速 (fixtures/general/kstatic.json).
TEST_F(CostEntry, AMemberRecordsAFuelEntryAndAnItemisedRepairAndTheTilesFollow) {
  Device phone("cost_entry");
  // The date fields ask the native date picker, which answers these days in turn.
  phone.answerDialogs("2026-12-01;2026-12-02");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) +
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 我的爱车\nwait-text Kavlo S7 四驱旗舰型 5000\nwait 1000\nsettle\n"
      // The hub's "我要记账" opens the cost book on its first tab.
      "tap-text 我要记账\nwait-text 费用统计 5000\nwait 3000\nsettle\n" + shot("cost_tiles.png") +
      "dump " + phone.file("tiles_before.json").string() + "\n" +
      // A refuelling: not a full tank, on the motorway, without air conditioning.
      "tap-name OIL_COST\nwait-text 燃油标号 5000\nwait 1500\nsettle\n"
      // The form stands under the cost book's picture and strip: the page scrolls it up.
      "wheel 320 700 430\nwait 500\nsettle\n"
      "tap-name occurdate\nwait 500\ntap-name mileage\ntype 15650\ntap-name oilprice\ntype 8\n"
      "tap-name totalprice\ntype 320\ntap-name oilamount\ntype 40\ntap-text 否\ntap-text 高速\ntap-text 未开空调\nwait 300\n" +
      shot("cost_fuel_form.png") + "dump " + phone.file("fuel.json").string() + "\n" +
      "wheel 320 700 900\nwait 500\nsettle\ntap-text 保存\nwait-text 记账成功 5000\nwait 1500\nsettle\n"
      // A repair of one item, added through the item editor.
      "tap-name MAINTAIN_COST\nwait-text 维修项目 5000\nwait 800\nsettle\n"
      "wheel 320 700 430\nwait 500\nsettle\n"
      "tap-text 请输入简要说明\ntype 更换前刹车片\ntap-name occurdate\nwait 500\ntap-name mileage\ntype 15700\n"
      "tap-name producprice\ntype 300\ntap-name timeprice\ntype 120\ntap-name totalprice\ntype 420\nwait 300\n"
      "wheel 320 700 600\nwait 500\nsettle\ntap-name addItem\nwait-text 添加维修项目 5000\nwait 800\nsettle\n"
      "tap-name amount\ntype 前轮刹车片\ntap-name money\ntype 300\ntap-name remark\ntype 原厂件\nwait 300\n" +
      shot("cost_item_editor.png") + "dump " + phone.file("editor.json").string() + "\n" +
      "tap-text 确认添加\nwait 800\n" + shot("cost_itemised_form.png") +
      "dump " + phone.file("repair.json").string() + "\n" +
      "tap-text 保存\nwait-text 记账成功 5000\nwait 2000\nsettle\n" +
      "dump " + phone.file("tiles_after.json").string() + "\n" + shot("cost_tiles_after.png") +
      // The fuel form again: it shows the refuelling just saved above the new one.
      "tap-name OIL_COST\nwait-text 15650(公里) 5000\nwait 500\n" + shot("cost_fuel_hints.png") +
      "dump " + phone.file("hints.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const auto last = bodiesOf(*server, "car", "last");
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.front().value("carid", 0), 301);

  const auto fuel = bodiesOf(*server, "car", "oil");
  ASSERT_EQ(fuel.size(), 1u) << phone.log();
  EXPECT_EQ(fuel[0].value("carid", 0), 301);
  EXPECT_EQ(fuel[0].value("isfull1", -1), 1);
  EXPECT_EQ(fuel[0].value("occurdate", ""), "2026-12-1");
  EXPECT_EQ(fuel[0].value("mileage", ""), "15650");
  EXPECT_EQ(fuel[0].value("oiltype", 0), 1);
  EXPECT_EQ(fuel[0].value("oilprice", ""), "8");
  EXPECT_EQ(fuel[0].value("totalprice", ""), "320");
  EXPECT_EQ(fuel[0].value("oilamount", ""), "40");
  EXPECT_EQ(fuel[0].value("oilenv", -1), 2);
  EXPECT_EQ(fuel[0].value("aircondition", -1), 1);

  const auto repair = bodiesOf(*server, "car", "repair");
  ASSERT_EQ(repair.size(), 1u) << phone.log();
  EXPECT_EQ(repair[0].value("carid", 0), 301);
  EXPECT_EQ(repair[0].value("summary", ""), "更换前刹车片");
  EXPECT_EQ(repair[0].value("occurdate", ""), "2026-12-2");
  EXPECT_EQ(repair[0].value("mileage", ""), "15700");
  EXPECT_EQ(repair[0].value("producprice", ""), "300");
  EXPECT_EQ(repair[0].value("timeprice", ""), "120");
  EXPECT_EQ(repair[0].value("totalprice", ""), "420");
  EXPECT_EQ(repair[0]["itemsmall"], nlohmann::json::array({"更换机油"}));
  EXPECT_EQ(repair[0]["itemname"], nlohmann::json::array({"前轮刹车片"}));
  EXPECT_EQ(repair[0]["itemprice"], nlohmann::json::array({"300"}));
  EXPECT_EQ(repair[0]["memo"], nlohmann::json::array({"原厂件"}));

  // The editor showed the repair items' titles; the form then listed the item.
  const Seen editor = readDump(phone.file("editor.json"));
  EXPECT_TRUE(editor.hasText("维修项目"));
  EXPECT_TRUE(editor.hasText("更换机油"));
  const Seen form = readDump(phone.file("repair.json"));
  EXPECT_TRUE(form.hasClass("ProjectItemRenderer"));
  EXPECT_TRUE(form.hasText("更换机油"));

  EXPECT_TRUE(readDump(phone.file("hints.json")).hasText("15650(公里)"));

  // The tiles' totals: the book the run starts from (the server's fixtures), then with the two entries.
  double fuelBefore = 0, repairBefore = 0;
  {
    std::ifstream in(std::filesystem::path(DEMO_SERVER_BINARY).parent_path() / "fixtures" / "costbook.json");
    const auto book = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(book.is_object());
    for (const auto& entry : book["members"]["10086"]) {
      if (entry.value("carid", 0) != 301) continue;
      if (entry.value("kind", "") == "oil") fuelBefore += entry.value("total", 0.0);
      if (entry.value("kind", "") == "repair") repairBefore += entry.value("total", 0.0);
    }
  }
  // Whole amounts, as the tiles write them.
  const auto money = [](double v) { return "￥" + std::to_string(static_cast<long long>(v)); };
  const Seen before = readDump(phone.file("tiles_before.json"));
  const Seen after = readDump(phone.file("tiles_after.json"));
  EXPECT_TRUE(before.hasClass("AccountListItemRanderer"));
  EXPECT_TRUE(before.hasText(money(fuelBefore))) << money(fuelBefore);
  EXPECT_TRUE(before.hasText(money(repairBefore))) << money(repairBefore);
  EXPECT_TRUE(after.hasText(money(fuelBefore + 320))) << money(fuelBefore + 320);
  EXPECT_TRUE(after.hasText(money(repairBefore + 420))) << money(repairBefore + 420);
}

}  // namespace
}  // namespace e2e
