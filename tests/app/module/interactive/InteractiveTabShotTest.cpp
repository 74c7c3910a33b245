#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "InteractiveFixture.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

namespace display = platform::display;

// Draws the interactive tab through the theme and the Qt painter and writes the
// frames to the build tree for a look.
class InteractiveTabShotTest : public InteractiveFixture {
 protected:
  void SetUp() override {
    InteractiveFixture::SetUp();
    previous_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
  }
  void TearDown() override {
    InteractiveFixture::TearDown();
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

TEST_F(InteractiveTabShotTest, TheForumAndTheGroupsTabsDrawTheirSelectedPictures) {
  run();
  rt->runtime().images = &codec_;
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  const auto forum = shoot("interactive_tab_forum.png");
  tapTab(*screen, 1);
  const auto groups = shoot("interactive_tab_groups.png");

  // The forum's picture tab is drawn selected in the first shot only, the groups' in the second only.
  const auto bbs = centreOf(*screen->buttons()[0]);
  const auto group = centreOf(*screen->buttons()[1]);
  EXPECT_NE(forum.pixel(int(bbs.x), int(bbs.y)), groups.pixel(int(bbs.x), int(bbs.y)));
  EXPECT_NE(forum.pixel(int(group.x), int(group.y)), groups.pixel(int(group.x), int(group.y)));
  // The search button is drawn on the forum and gone on the groups.
  const auto search = centreOf(*screen->searchButton());
  EXPECT_NE(forum.pixel(int(search.x), int(search.y)), groups.pixel(int(search.x), int(search.y)));
}

}  // namespace
}  // namespace app::testing
