#include <filesystem>
#include <fstream>

#include "app/expand/UiFixture.h"
#include "app/expand/Alert.h"
#include "platform/display/Quad.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"

namespace app::testing {
namespace {

namespace display = platform::display;

// A panel with only its title band, as a feature panel looks before its form.
class TitledPanel : public BasePanel {
 public:
  TitledPanel() { setTitle("基本信息"); }
};

class PanelRender : public UiFixture {};

// Draws a plain screen, a panel over it and the message box over the panel and writes the frame
// to the build tree, for a look; checks the dimming and the white box.
TEST_F(PanelRender, PanelAndAlertOverAPlainScreen) {
  auto screen = std::make_shared<display::Quad>(kWidth, kHeight, display::rgb(0x3A7BD5));
  main->uiLayer()->addChild(screen);
  auto band = std::make_shared<display::Quad>(kWidth, 100, display::rgb(0xFFFFFF));
  main->uiLayer()->addChild(band);

  auto panel = std::make_shared<TitledPanel>();
  ASSERT_TRUE(UIManager::getInstance().popUpContentManager()->toOpen(panel, nullptr));
  ASSERT_TRUE(Alert::show("确定要删除这条记录吗？<br>删除后无法恢复。", "提示", Alert::Flags{"确定", "取消"}));
  validateAll();
  frame();
  const auto& box = *Alert::instance();

  const display::Bitmap frameBits = platform::qt::renderToBitmap(display);
  ASSERT_EQ(frameBits.width, int(kWidth));
  platform::qt::QtImageCodec codec;
  auto png = codec.encodePng(frameBits);
  ASSERT_TRUE(png);
  const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "panel_alert_over_screen.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));

  // Outside both, the white band lies under two half-black overlays: a quarter of its light.
  const auto dimmed = frameBits.pixel(5, 60);
  EXPECT_NEAR(double((dimmed >> 16) & 0xFF), 0xFF / 4.0, 3);
  const auto inBox = frameBits.pixel(int(box.x() + 30), int(box.y() + box.height() / 2));
  EXPECT_NE(inBox, dimmed);
}

}  // namespace
}  // namespace app::testing
