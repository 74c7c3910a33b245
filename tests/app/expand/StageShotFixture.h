#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/StageManager.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {

// A fixture of the running app (Base) that also draws the stage through the theme and
// the Qt painter and writes frames to the build tree's test-output folder for a look.
template <class Base>
class StageShotFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    previous_ = platform::display::Rasterizer::instance();
    platform::display::Rasterizer::setInstance(&rasterizer_);
  }
  void TearDown() override {
    Base::TearDown();
    platform::display::Rasterizer::setInstance(previous_);
  }
  platform::display::Bitmap shoot(const std::string& name) {
    const platform::display::Bitmap bits =
        platform::qt::renderToBitmap(*StageManager::getInstance().displayFramework());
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
  static platform::display::Point centreOf(const platform::display::DisplayObject& object) {
    return object.localToGlobal({object.width() / 2, object.height() / 2});
  }

  platform::qt::QtRasterizer rasterizer_;
  platform::qt::QtImageCodec codec_;
  platform::display::Rasterizer* previous_ = nullptr;
  testsupport::QtTextEngineInUse textEngine_;
};

}  // namespace app::testing
