/*
 * Renders the car hub with long figures, saves a picture of it and measures that the text of both
 * tiles fits its box. The cars and their figures must be answered before the shot, since the tiles
 * show placeholders until then.
 */
#include <gtest/gtest.h>

#include "AppTabFixture.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/StageShotFixture.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"

namespace app::testing {
namespace {

class LoveCarShotTest : public StageShotFixture<AppTabFixture> {};

// Drawn by the real text engine: the figures of a real answer stay inside their tiles.
TEST_F(LoveCarShotTest, TheFiguresStayInsideTheirTiles) {
  run();
  // Set before the hub opens, so the codec is in place when the screen is built.
  rt->runtime().images = &codec_;
  openApplicationTab();
  showScreen(ScreenName::LOVE_CAR_SCREEN);
  auto* hub = dynamic_cast<LoveCarScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(hub, nullptr);
  giveCars({car(31, "S7 2.0T 四驱旗舰型"), car(58, "K5 1.6L 舒适型")});
  ASSERT_TRUE(answer("car/info",
                     R"({"array":{"sumoilavg":"8.6","myoilavgper":62.5,"alltotalsum":135620.5,"mysumper":48}})"));
  settle(300);
  shoot("love_car_figures.png");

  for (const auto& label : {hub->_oilLabel(), hub->_costLabel()}) {
    SCOPED_TRACE(label->text());
    const auto bounds = label->textBounds();
    // Without this, a label that drew nothing would pass the two limits below, which add the
    // text's offset to its size.
    EXPECT_GT(bounds.height, 0);
    EXPECT_LE(bounds.y + bounds.height, label->boxHeight());
    EXPECT_LE(bounds.x + bounds.width, label->boxWidth());
  }
  EXPECT_EQ(hub->carPickerList()->selectedIndex(), 0);
  EXPECT_EQ(hub->carPickerList()->visibleText(), "S7 2.0T 四驱旗舰型") << "the picker names the car";
}

}  // namespace
}  // namespace app::testing
