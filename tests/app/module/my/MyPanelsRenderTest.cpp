/*
 * Renders three settings panels with the Qt rasterizer, saves each frame as a PNG and checks the
 * geometry on the stage. Every case opens its panel with sample content, waits for it to settle,
 * takes the shot, measures the box, header and button, and closes the panel through its close
 * button. The rasterizer is a global that the fixture swaps in and must put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "MyPanelsFixture.h"
#include "app/module/my/BasicInfoPanel.h"
#include "app/module/my/ChangePasswordPanel.h"
#include "app/module/my/MyPhonePanel.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

namespace display = platform::display;

// Draws each panel of the member's settings through the theme and the Qt painter
// and writes the frame to the build tree for a look; checks where its parts stand.
class MyPanelsRenderTest : public MyPanelsFixture {
 protected:
  // The rasterizer and the image codec are put in place before the base SetUp, because that one
  // starts the app and brings up the news home, which should already use them.
  void SetUp() override {
    previous_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
    run();
    rt->runtime().images = &codec_;
    MyPanelsFixture::SetUp();
  }
  // The app goes down while its rasterizer is still installed. The earlier one must then be
  // restored, as the global points at a member that dies with this fixture.
  void TearDown() override {
    MyPanelsFixture::TearDown();
    display::Rasterizer::setInstance(previous_);
  }
  // A failed encoding ends only this helper, not the calling test, which goes on to the geometry
  // checks. The size limit of 1000 bytes catches a file that was not written or is nearly empty.
  void shoot(const std::string& name) {
    const display::Bitmap bits = platform::qt::renderToBitmap(*StageManager::getInstance().displayFramework());
    const auto png = codec_.encodePng(bits);
    ASSERT_TRUE(png.has_value());
    const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    EXPECT_GT(std::filesystem::file_size(dir / name), 1000u);
  }
  // Stage coordinates, so boxes of objects with different parents can be compared directly.
  display::Rect bounds(const display::DisplayObject& object) { return object.getBounds(stage()); }

  platform::qt::QtRasterizer rasterizer_;
  platform::qt::QtImageCodec codec_;
  display::Rasterizer* previous_ = nullptr;
  testsupport::QtTextEngineInUse textEngine_;
};

TEST_F(MyPanelsRenderTest, ThePanelsStandInsideTheWindowWithTheirButtonsAtTheBottom) {
  struct Case {
    const char* shot;
    std::function<BasePanel&()> open;
    const display::DisplayObject* button;  // set by open
    double height;
  };
  // Each open function points this at its own panel's button; null makes the loop skip the button
  // checks, as for the basic info panel.
  const display::DisplayObject* button = nullptr;
  const Case cases[] = {
      {"change_password_panel.png",
       [&]() -> BasePanel& {
         ChangePasswordPanel::show("", "", 0, "", "", ChangePasswordPanel::Flags{language("10000168")});
         auto& panel = *ChangePasswordPanel::instance();
         panel.olderPassword()->setText("old-pw1");
         panel.newPassword()->setText("new-pw2");
         button = panel.okbtn().get();
         return panel;
       },
       nullptr, 1136.0 * 2 / 3},
      {"mobile_binding_panel.png",
       [&]() -> BasePanel& {
         MyPhonePanel::show("");
         auto& panel = *MyPhonePanel::instance();
         panel.mobileInput()->setText("13800000000");
         button = panel.okbtn().get();
         return panel;
       },
       nullptr, 1136.0 - 450},
      {"basic_info_panel.png",
       [&]() -> BasePanel& {
         store().setRoleVO(RoleVO::getInstanceByObject(platform::runtime::Value::object(
             {{"username", "老司机"}, {"gender", "男"}, {"birthday", "1985-6-1"}, {"birthdist", "浙江 杭州"}})));
         BasicInfoPanel::show("", "", 0, "", "", BasicInfoPanel::Flags{});
         button = nullptr;
         return *BasicInfoPanel::instance();
       },
       nullptr, BasicInfoPanel::kPanelHeight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    auto& panel = c.open();
    settle(600);
    ASSERT_TRUE(isOpen(&panel));
    shoot(c.shot);
    const auto box = bounds(panel);
    EXPECT_DOUBLE_EQ(box.x, 10);
    EXPECT_DOUBLE_EQ(box.width, 620);
    // The expected heights are 1136 * 2 / 3, about 757.3, for the password panel and 1136 - 450 =
    // 686 for the phone panel; the tolerance of 1 absorbs rounding.
    EXPECT_NEAR(box.height, c.height, 1);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.height, 1136);
    const auto header = bounds(*panel.header());
    EXPECT_DOUBLE_EQ(header.y, box.y);
    EXPECT_DOUBLE_EQ(header.height, BasePanel::kHeaderHeight);
    if (button) {
      const auto b = bounds(*button);
      // With x 10 and width 620 the panel's centre is at 320, and the button's centre must lie
      // within 1 of it.
      EXPECT_NEAR(b.x + b.width / 2, box.x + box.width / 2, 1) << "centred";
      EXPECT_NEAR(box.y + box.height - (b.y + b.height), 30, 1) << "30 above the bottom";
    }
    // Closed before the next case, so that no panel shows up in another one's picture.
    tapOn(*panel.closeButton());
    EXPECT_FALSE(isOpen(&panel));
  }
}

}  // namespace
}  // namespace app::testing
