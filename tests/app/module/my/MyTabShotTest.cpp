#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MyTabFixture.h"
#include "app/module/my/AccountScreen.h"
#include "app/module/my/CostRecordScreen.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

namespace display = platform::display;

// Draws the "my" tab and the points account through the theme and the Qt painter
// and writes the frames to the build tree for a look.
class MyTabShotTest : public MyTabFixture {
 protected:
  void SetUp() override {
    MyTabFixture::SetUp();
    previous_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
  }
  void TearDown() override {
    MyTabFixture::TearDown();
    display::Rasterizer::setInstance(previous_);
  }
  display::Bitmap shoot(const std::string& name) {
    const display::Bitmap bits = platform::qt::renderToBitmap(*StageManager::getInstance().displayFramework());
    const auto png = codec_.encodePng(bits);
    EXPECT_TRUE(png.has_value());
    const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    if (png)
      std::ofstream(dir / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    EXPECT_GT(std::filesystem::file_size(dir / name), 1000u);
    return bits;
  }
  static display::Point centreOf(const display::DisplayObject& object) {
    return object.localToGlobal({object.width() / 2, object.height() / 2});
  }

  platform::qt::QtRasterizer rasterizer_;
  platform::qt::QtImageCodec codec_;
  display::Rasterizer* previous_ = nullptr;
  testsupport::QtTextEngineInUse textEngine_;
};

TEST_F(MyTabShotTest, TheMyTabLoggedOutAndThePointsAccountWithRecords) {
  run();
  rt->runtime().images = &codec_;
  ASSERT_NE(openMyTab(), nullptr);
  const auto tab = shoot("my_tab_logged_out.png");
  // A row's white face stands out from the page behind it.
  const auto row = centreOf(*my()->row("我的帐户"));
  const auto beside = my()->row("我的帐户")->localToGlobal({-10, 10});
  EXPECT_NE(tab.pixel(int(row.x) + 60, int(row.y)), tab.pixel(int(beside.x), int(beside.y)));

  tapRow("我的帐户");
  ASSERT_TRUE(answer("account/myaccount", R"({"myaccount":1280})"));
  auto* screen = dynamic_cast<AccountScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(screen, nullptr);
  settle();
  shoot("account_balance.png");

  screen->btnGroup()->setSelectedIndex(1);
  settle();
  ASSERT_TRUE(answer("account/logaccount",
                     R"({"array":{"money":0,"points":350,"log":[
      {"change_time":1393808707,"pay_points":200,"order_sn":"K2014030301","change_desc":"兑换机油滤清器"},
      {"change_time":1393900000,"pay_points":150,"order_sn":"K2014030402","change_desc":"兑换雨刮片"}]}})"));
  settle();
  auto* costs = dynamic_cast<CostRecordScreen*>(screen->navigator()->activeScreen().get());
  ASSERT_NE(costs, nullptr);
  ASSERT_EQ(costs->tables().size(), 2u);
  const auto records = shoot("account_records.png");
  // The first table is drawn over the page: its box differs from the gap under it.
  const auto& table = *costs->tables()[0];
  const auto inside = table.localToGlobal({table.width() - 30, 30});
  const auto gap = table.localToGlobal({table.width() - 30, table.height() + 10});
  EXPECT_NE(records.pixel(int(inside.x), int(inside.y)), records.pixel(int(gap.x), int(gap.y)));
}

}  // namespace
}  // namespace app::testing
