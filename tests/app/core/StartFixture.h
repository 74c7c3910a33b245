#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/MainConfigManager.h"
#include "app/core/NetCheckManager.h"
#include "app/core/ScreenManager.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/expand/Alert.h"
#include "app/expand/BottomTip.h"
#include "app/expand/InitLoading.h"
#include "app/mvc/BaseMediator.h"
#include "app/net/Service.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/BindUtils.h"
#include "app/device/NativeServiceManager.h"
#include "app/utils/Log.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace app::testing {

// A fresh run on a device of the test's choosing: the runtime of fakes, the
// diagnostics lines captured, and the singletons ended before the runtime goes.
class StartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    // What the root's mediator made at start: the shell, the probe's manager, the screens.
    AppServices::resetForTests();
    UIManager::mainUIFactory = nullptr;
    UIManager::welcomeUIFactory = nullptr;
    BindUtils::allUnbind();
    BaseMediator::can_request = true;
    rt.reset();
    platform::runtime::setDiagnosticSink(previousSink_);
    Log::verbose = true;
  }

  // A phone as the app was made for, changed by the test before start().
  static platform::runtime::DeviceInfo phone() {
    platform::runtime::DeviceInfo d;
    d.isDebugger = true;
    d.os = "Linux";
    d.manufacturer = "Android Linux";
    d.fullScreenWidth = 640;
    d.fullScreenHeight = 1136;
    d.visibleBounds = {0, 0, 640, 1136};
    return d;
  }

  platform::testing::TestRuntime& run(platform::runtime::DeviceInfo device = phone()) {
    rt.emplace(std::move(device));
    // The packaged data of the build tree, wherever the test runs from.
    rt->runtime().settings.assetsDir = std::string(SORVANI_BINARY_DIR) + "/assets";
    return *rt;
  }

  // Runs init as the document class does, with a picture the fake codec decodes.
  StageManager& start(std::string_view mode = "app", StageManager::InitOptions options = {}) {
    if (!rt) run();
    if (!options.screenVisibleBounds) options.screenVisibleBounds = rt->device().visibleBounds;
    auto& manager = StageManager::getInstance();
    manager.init(mode, kPicture, std::move(options));
    return manager;
  }

  inline static const platform::runtime::Bytes kPicture{0xFF, 0xD8, 0xFF, 0xD9};

  std::optional<platform::testing::TestRuntime> rt;
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

}  // namespace app::testing
