#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The demo member's cars (tools/demo-server/fixtures/cars.json): 301 is the usual car, with 45
// entries in its cost book, 302 has four (fixtures/costbook.json).
const std::string kUsualCar = "Kavlo S7 四驱旗舰型";
const std::string kSecondCar = "Kavlo S3 自动舒适型";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// Script lines that pull the entry list up past its end once.
std::string pullUp() {
  std::string s;
  for (int i = 0; i < 12; ++i) s += "drag 320 1050 320 250 200\nwait 300\n";
  return s + "drag 320 1050 320 450 800\nwait 2500\n";
}

class CostBook : public ServerTest {};

TEST_F(CostBook, TheBookShowsTheCarsFiguresPagesItsEntriesDeletesOneAndFollowsTheCarPicked) {
  Device phone("costbook");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) +
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 我的爱车\nwait-text " + kUsualCar +
      " 5000\nwait 1000\nsettle\n"
      // The hub's "record a cost" button opens the book.
      "tap-text 我要记账\nwait-text 爱车账本 5000\nwait 1500\n" + shot("cost_book.png") +
      "dump " + phone.file("frame.json").string() + "\n" +
      "tap-text 费用统计\nwait-text 7.43L/百公里 5000\nwait 1500\n" + shot("cost_statistics.png") +
      "dump " + phone.file("statistics.json").string() + "\n" +
      "tap-text 费用明细\nwait-text 删除 5000\nwait 1500\n" + shot("cost_entries.png") +
      "dump " + phone.file("page1.json").string() + "\n" + pullUp() + pullUp() + "dump " +
      phone.file("page3.json").string() + "\n" + pullUp() + "dump " + phone.file("page4.json").string() + "\n" +
      // Delete the first entry on show: the first page of what is left replaces the rows.
      "tap-text 删除\nwait-text 删除成功 5000\nwait 1500\n" + "dump " + phone.file("deleted.json").string() + "\n" +
      // The other car, picked in the book while the entry list is shown, then its statistics.
      "drag 320 400 320 1000 400\nwait 800\ntap-text " + kUsualCar + "\nwait-text " + kSecondCar +
      " 3000\nwait 600\ntap-text " + kSecondCar + "\nwait 2500\n" + "dump " + phone.file("second.json").string() + "\n" +
      "tap-text 费用统计\nwait-text 6.57L/百公里 5000\nwait 800\n" + "dump " + phone.file("second_stats.json").string() +
      "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  // The frame: its title, the three tabs and the car picker showing the usual car.
  const Seen frame = readDump(phone.file("frame.json"));
  for (const char* text : {"爱车账本", "我要记账", "费用统计", "费用明细", "选择车辆"}) EXPECT_TRUE(frame.hasText(text)) << text;
  EXPECT_TRUE(frame.hasText(kUsualCar));

  // The statistics as computed from the seeded entries of car 301, with two decimals.
  const Seen stats = readDump(phone.file("statistics.json"));
  for (const char* text : {"7.43L/百公里", "2533.83元", "58.11元", "204.71元", "23818.00元", "11635.00公里", "906.00升",
                           "7.46元/升"})
    EXPECT_TRUE(stats.hasText(text)) << text;
  const auto reports = bodiesOf(*server, "car", "report");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().value("carid", 0), 301);

  // The entry list asked page after page for car 301: 20, 40, 45; the short third page is the
  // last, so a further pull-up asks nothing and keeps the rows.
  const auto pages = bodiesOf(*server, "car", "feelist");
  std::vector<int> asked;
  for (const auto& page : pages)
    if (page.value("carid", 0) == 301) asked.push_back(page.value("page", 0));
  std::string seenPages;
  for (int page : asked) seenPages += std::to_string(page) + " ";
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3})) << seenPages << phone.log();
  EXPECT_TRUE(readDump(phone.file("page1.json")).hasText("添加日期: "));
  // The oldest entry, a refuelling of 310 at the end of the third page.
  EXPECT_TRUE(readDump(phone.file("page3.json")).hasText("310"));
  EXPECT_TRUE(readDump(phone.file("page4.json")).hasText("310"));

  // One delete, of an entry of car 301.
  const auto deletes = bodiesOf(*server, "car", "delfee");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].value("carid", 0), 301);
  EXPECT_GT(deletes[0].value("fid", 0), 0);
  EXPECT_FALSE(deletes[0].contains("back"));
  // The reply's first page replaced all 45 rows: the oldest entry is gone from the list.
  const Seen afterDelete = readDump(phone.file("deleted.json"));
  EXPECT_TRUE(afterDelete.hasText("添加日期: "));
  EXPECT_FALSE(afterDelete.hasText("310"));

  // The pick reloads the entry list for car 302, and its statistics follow.
  bool secondListed = false;
  for (const auto& page : bodiesOf(*server, "car", "feelist"))
    secondListed = secondListed || (page.value("carid", 0) == 302 && page.value("page", 0) == 1);
  EXPECT_TRUE(secondListed);
  EXPECT_TRUE(readDump(phone.file("second.json")).hasText("262"));
  EXPECT_EQ(bodiesOf(*server, "car", "report").back().value("carid", 0), 302);
  EXPECT_TRUE(readDump(phone.file("second_stats.json")).hasText("233.10元"));
}

}  // namespace
}  // namespace e2e
