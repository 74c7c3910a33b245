#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/MainConfigManager.h"
#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/expand/BaseScreen.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/ControlsFixture.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {

// A screen that writes each hook and completion call into its journal.
class ProbeScreen : public BaseScreen {
 public:
  std::vector<std::string> calls;
  bool callBaseInit = true;

  void init() override {
    calls.push_back("init");
    if (callBaseInit) BaseScreen::init();
  }
  void initComplete() override {
    calls.push_back("initComplete");
    BaseScreen::initComplete();
  }
  void dispose() override {
    calls.push_back("dispose");
    BaseScreen::dispose();
  }
  bool isDisposed() const { return count("dispose") > 0; }
  int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
  std::string className() const override { return "ProbeScreen"; }

 protected:
  void initSprite() override { calls.push_back("initSprite"); }
  void bindData() override { calls.push_back("bindData"); }
  void requestData() override { calls.push_back("requestData"); }
  void unBindData() override { calls.push_back("unBindData"); }
  void clearUI() override { calls.push_back("clearUI"); }
  void initialize() override {
    calls.push_back("initialize");
    BaseScreen::initialize();
  }
};

// The controls fixture (virtual clock, 640 x 1136 stage, captured diagnostics)
// with a 640 x 1136 design viewport and the screen registries fresh for each test.
class ScreenFixture : public platform::controls::test::ControlsFixture {
  // The app measures and wraps its texts with the real font.
  testsupport::QtTextEngineInUse qtTextEngine_;

 protected:
  ScreenFixture() {
    resetShared();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
  }
  ~ScreenFixture() override { resetShared(); }

  static void resetShared() {
    AppServices::resetForTests();
    UIManager::mainUIFactory = nullptr;
    UIManager::welcomeUIFactory = nullptr;
  }

  // A class of ProbeScreen that counts how many it made.
  ScreenClass probeClass() {
    return ScreenClass(typeid(ProbeScreen), [this] {
      ++probesMade;
      return std::static_pointer_cast<platform::display::DisplayObject>(BaseScreen::create<ProbeScreen>());
    });
  }

  int probesMade = 0;
};

}  // namespace app::testing
