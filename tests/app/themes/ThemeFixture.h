#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/ScreenData.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/KitDefaults.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/testing/TestRuntime.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {

// A stage of the phone's design size with the packaged atlases of the build
// tree, real picture decoding and text measuring, and the application theme
// made on it as the root's mediator makes it.
class ThemeFixture : public ::testing::Test {
 protected:
  static constexpr double kWidth = 640;

  explicit ThemeFixture(double height = 1136) : display_(rt.scheduler, {0, 0, kWidth, height}, kWidth, height) {
    rt.runtime().images = &codec;
    rt.runtime().settings.assetsDir = std::string(SORVANI_BINARY_DIR) + "/assets";
    AppServices::resetForTests();
    Data::getInstance().screenData = ScreenData({unsigned(kWidth), unsigned(height)});
  }
  ~ThemeFixture() override {
    theme_.reset();
    AppServices::resetForTests();
    MyTheme::fontName = "Arial";
    platform::controls::KitDefaults::reset();
  }

  // The theme is made before any control arrives, as at start.
  void SetUp() override { theme(); }

  MyTheme& theme() {
    if (!theme_) theme_ = std::make_shared<MyTheme>(stage());
    return *theme_;
  }
  const std::shared_ptr<platform::display::Stage>& stage() { return display_.stage(); }
  platform::display::Display& display() { return display_; }

  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> control) {
    stage()->addChild(control);
    return control;
  }

  // The texture a skin or icon shows, whatever kind of picture it is; null for none.
  static const platform::display::Texture* textureOf(const platform::display::DisplayObject* object) {
    namespace display = platform::display;
    if (auto* nine = dynamic_cast<const display::Scale9Image*>(object)) return nine->textures().texture.get();
    if (auto* three = dynamic_cast<const display::Scale3Image*>(object)) return three->textures().texture.get();
    if (auto* image = dynamic_cast<const display::Image*>(object)) return image->texture().get();
    return nullptr;
  }
  // Whether the picture shows this texture of the theme atlas.
  bool shows(const platform::display::DisplayObject* object, const std::string& themeName) {
    auto expected = theme().getTexture(themeName);
    return expected && textureOf(object) == expected.get();
  }

  testsupport::QtTextEngineInUse textEngine_;
  platform::testing::TestRuntime rt;
  platform::qt::QtImageCodec codec;

 private:
  platform::display::Display display_;
  std::shared_ptr<MyTheme> theme_;
};

}  // namespace app::testing
