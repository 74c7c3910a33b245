#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/ControlsFixture.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {

// The controls fixture (virtual clock, 640 x 1136 stage, captured diagnostics)
// with the app's shared pieces fresh for each test: a 640-pixel design
// viewport, the packaged texts, and a small "uiImg" atlas in a temporary
// packaged-data folder whose pictures are the ones the UI kit asks for.
class PagedListFixture : public platform::controls::test::ControlsFixture {
  // The app measures and wraps its texts with the real font.
  testsupport::QtTextEngineInUse qtTextEngine_;

 protected:
  // The sub-textures of the test atlas, each 10 pixels apart along x, so a
  // texture is told by its region.
  static constexpr const char* kAtlasNames[] = {"loadingbg",   "loadingbglist", "loadingbg3", "searchbgimg",
                                                "grussbg",     "loading-round", "back_on",    "set_on",
                                                "closeIcon",   "alphbtnimg"};

  PagedListFixture() {
    assetsDir_ = std::filesystem::temp_directory_path() /
                 ("paged-list-fixture-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(assetsDir_);
    std::filesystem::copy_file(std::filesystem::path(SORVANI_SOURCE_DIR) / "assets" / "language.xml",
                               assetsDir_ / "language.xml", std::filesystem::copy_options::overwrite_existing);
    std::ofstream(assetsDir_ / "uiImg.png", std::ios::binary) << "picture";
    std::ofstream xml(assetsDir_ / "uiImg.xml");
    xml << "<TextureAtlas imagePath=\"uiImg.png\">";
    int x = 0;
    for (const char* name : kAtlasNames) {
      xml << "<SubTexture name=\"" << name << "\" x=\"" << x << "\" y=\"0\" width=\"8\" height=\"8\"/>";
      x += 10;
    }
    xml << "</TextureAtlas>";
    xml.close();
    rt.images.setSize(200, 20);
    rt.runtime().settings.assetsDir = assetsDir_.string();
    newRun();
  }
  ~PagedListFixture() override {
    AppServices::resetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(assetsDir_, ignored);
  }

  // No single instance left from before, and the screen data of a 640 x 1136 phone.
  static void newRun() {
    AppServices::resetForTests();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
  }

  // The x of a test-atlas picture's region, or -1 for none.
  static double atlasX(const std::shared_ptr<platform::display::Texture>& texture) {
    return texture ? texture->region().x : -1;
  }
  static double atlasXOf(std::string_view name) {
    int x = 0;
    for (const char* n : kAtlasNames) {
      if (name == n) return x;
      x += 10;
    }
    return -1;
  }
  // The text of the bottom notice now showing, or empty.
  static std::string bottomNotice() {
    const auto& tip = BottomTip::instance();
    return tip && tip->parent() ? tip->label()->text() : std::string();
  }

 private:
  std::filesystem::path assetsDir_;
};

}  // namespace app::testing
