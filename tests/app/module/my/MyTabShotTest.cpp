/*
 * Renders the logged-out tab, the account balance and the cost records to image files, and
 * compares single pixels to show that boxes are really painted. The data comes from replies given
 * by hand, so each request has to be answered before its screen is shot.
 */
#include <gtest/gtest.h>

#include <string>

#include "MyTabFixture.h"
#include "app/expand/StageShotFixture.h"
#include "app/module/my/AccountScreen.h"
#include "app/module/my/CostRecordScreen.h"

namespace app::testing {
namespace {

namespace display = platform::display;

class MyTabShotTest : public StageShotFixture<MyTabFixture> {};

TEST_F(MyTabShotTest, TheMyTabLoggedOutAndThePointsAccountWithRecords) {
  run();
  // Set before the tab opens, so that the images it loads can be decoded for the shot.
  rt->runtime().images = &codec_;
  ASSERT_NE(openMyTab(), nullptr);
  const auto tab = shoot("my_tab_logged_out.png");
  // A row's white face stands out from the page behind it.
  const auto row = centreOf(*my()->row("我的帐户"));
  // Ten units left of the row's edge, which is page background.
  const auto beside = my()->row("我的帐户")->localToGlobal({-10, 10});
  // Samples 60 to the right of the row's centre.
  EXPECT_NE(tab.pixel(int(row.x) + 60, int(row.y)), tab.pixel(int(beside.x), int(beside.y)));

  tapRow("我的帐户");
  ASSERT_TRUE(answer("account/myaccount", R"({"myaccount":1280})"));
  auto* screen = dynamic_cast<AccountScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(screen, nullptr);
  settle();
  shoot("account_balance.png");

  // Selecting the second tab is what asks for the records answered next.
  screen->btnGroup()->setSelectedIndex(1);
  settle();
  ASSERT_TRUE(answer("account/logaccount",
                     R"({"array":{"money":0,"points":350,"log":[
      {"change_time":1393808707,"pay_points":200,"order_sn":"K2014030301","change_desc":"兑换机油滤清器"},
      {"change_time":1393900000,"pay_points":150,"order_sn":"K2014030402","change_desc":"兑换雨刮片"}]}})"));
  settle();
  auto* costs = dynamic_cast<CostRecordScreen*>(screen->navigator()->activeScreen().get());
  ASSERT_NE(costs, nullptr);
  // The reply holds two log entries, and two tables are expected.
  ASSERT_EQ(costs->tables().size(), 2u);
  const auto records = shoot("account_records.png");
  // The first table is drawn over the page: its box differs from the gap under it.
  const auto& table = *costs->tables()[0];
  // The first point lies 30 in from the table's top right corner, the second at the same x but 10
  // below its bottom edge, so just the table can account for a difference.
  const auto inside = table.localToGlobal({table.width() - 30, 30});
  const auto gap = table.localToGlobal({table.width() - 30, table.height() + 10});
  EXPECT_NE(records.pixel(int(inside.x), int(inside.y)), records.pixel(int(gap.x), int(gap.y)));
}

}  // namespace
}  // namespace app::testing
