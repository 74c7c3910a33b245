#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NewsFixture.h"
#include "app/expand/BaseList.h"
#include "app/module/news/NewsTitleHotspotSprite.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

namespace display = platform::display;

std::string readFixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(SORVANI_SOURCE_DIR) / "tools/demo-server/fixtures/news" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Draws the news home with the demo server's official news and carousel through the theme and the
// Qt painter, with decoded pictures, and writes the frame to the build tree for a look.
class NewsHomeRenderTest : public NewsFixture {
 protected:
  void SetUp() override {
    NewsFixture::SetUp();
    previous_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
  }
  void TearDown() override {
    NewsFixture::TearDown();
    display::Rasterizer::setInstance(previous_);
  }
  // A picture as a remote server would send it: a diagonal blend of two colours.
  platform::runtime::Bytes picture(std::uint32_t from, std::uint32_t to) {
    display::Bitmap bits(640, 300);
    for (int y = 0; y < bits.height; ++y)
      for (int x = 0; x < bits.width; ++x) {
        const double t = double(x + y) / (bits.width + bits.height);
        auto mix = [t](std::uint32_t a, std::uint32_t b, int shift) {
          return std::uint32_t(((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t) << shift;
        };
        bits.setPixel(x, y, 0xFF000000u | mix(from, to, 16) | mix(from, to, 8) | mix(from, to, 0));
      }
    return *codec_.encodePng(bits);
  }

  platform::qt::QtRasterizer rasterizer_;
  platform::qt::QtImageCodec codec_;
  display::Rasterizer* previous_ = nullptr;
  testsupport::QtTextEngineInUse textEngine_;
};

TEST_F(NewsHomeRenderTest, OfficialPageWithCarouselAndRows) {
  run();
  rt->runtime().images = &codec_;
  startOnNewsHome();
  ASSERT_NE(official(), nullptr);
  ASSERT_TRUE(answer("news/index", readFixture("index.json")));
  ASSERT_TRUE(answer("news/recommend", readFixture("recommend.json")));
  // The carousel's picture queue asks for one picture at a time.
  for (int round = 0; round < 8; ++round) {
    for (auto id : rt->http.pendingIds()) rt->http.replyBytes(id, picture(0xFF0F2A52, 0xFF3C78C8));
    settle(300);
  }
  settle();
  ASSERT_EQ(official()->hotspot()->homeImageList()->dataProvider()->length(), 4);

  const display::Bitmap bits = platform::qt::renderToBitmap(*StageManager::getInstance().displayFramework());
  const auto png = codec_.encodePng(bits);
  ASSERT_TRUE(png.has_value());
  const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "news_home.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  EXPECT_GT(std::filesystem::file_size(dir / "news_home.png"), 1000u);
  // The carousel's picture and the rows under it are drawn differently.
  const auto carouselTop = official()->hotspot()->localToGlobal({0, 0});
  const auto inPicture = bits.pixel(600, int(carouselTop.y) + 40);
  const auto inRows = bits.pixel(600, int(carouselTop.y) + 360 + 42);
  EXPECT_NE(inPicture, inRows);
}

}  // namespace
}  // namespace app::testing
