#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/Main.h"
#include "app/core/UIManager.h"
#include "app/expand/Alert.h"
#include "app/expand/BottomTip.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/IBasePopUpContentManager.h"
#include "app/expand/InitLoading.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/runtime/KeyboardEvent.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {

// The controls fixture (virtual clock, 640 x 1136 stage, captured diagnostics)
// with the UI kit's shared pieces fresh for each test: the screen data of a
// device of the given size, and the root view `main` on the stage, handed to
// the UI manager as at start; the packaged assets of the build tree, Qt
// picture decoding and pixel drawing (the classic bitmaps need it).
class UiFixture : public platform::controls::test::ControlsFixture {
  // The app measures and wraps its texts with the real font.
  testsupport::QtTextEngineInUse qtTextEngine_;

 protected:
  explicit UiFixture(unsigned deviceWidth = 640, unsigned deviceHeight = 1136) {
    AppServices::resetForTests();
    previousRasterizer_ = platform::display::Rasterizer::instance();
    platform::display::Rasterizer::setInstance(&rasterizer_);
    rt.runtime().settings.assetsDir = std::string(SORVANI_BINARY_DIR) + "/assets";
    rt.runtime().images = &codec_;
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{deviceWidth, deviceHeight});
    main = std::make_shared<Main>();
    stage()->addChild(main);
    UIManager::getInstance().init(*main);
  }
  ~UiFixture() override {
    if (main) main->removeFromParent();
    AppServices::resetForTests();
    platform::display::Rasterizer::setInstance(previousRasterizer_);
  }

  // A finger down at one point and up at another.
  void press(double x0, double y0, double x1, double y1, int id = 1) {
    touchBegan(x0, y0, id);
    touchMoved(x1, y1, id);
    touchEnded(x1, y1, id);
  }
  // A key-down through the runtime's application, as the window sends it;
  // true when some listener prevented its default action.
  bool keyDown(std::uint32_t code) {
    platform::runtime::KeyboardEvent event(platform::runtime::KeyboardEvent::KEY_DOWN, code);
    rt.application.dispatchEvent(event);
    return event.isDefaultPrevented();
  }

  std::shared_ptr<Main> main;

 private:
  platform::qt::QtRasterizer rasterizer_;
  platform::qt::QtImageCodec codec_;
  platform::display::Rasterizer* previousRasterizer_ = nullptr;
};

}  // namespace app::testing
