/*
 * Gives the bridge tests a runtime of fakes, a clean set of singletons and the captured log lines.
 * The runtime is a member built in the constructor, so it exists before SetUp() and outlasts
 * TearDown(). A test adjusts the fakes or the data, calls start() to let the bridges listen, and
 * then uses send() to make requests as the app would.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/StageManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/NativeServiceManager.h"
#include "app/event/MvcEvent.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace app::testing {

// An Android phone run with the bridges' runtime of fakes, the diagnostics lines
// captured, and every singleton ended before the runtime goes.
class DeviceFixture : public ::testing::Test {
 protected:
  static platform::runtime::DeviceInfo android() {
    platform::runtime::DeviceInfo d;
    d.isDebugger = true;
    d.os = "Linux";
    d.manufacturer = "Android Linux";
    return d;
  }

  explicit DeviceFixture(platform::runtime::DeviceInfo device = android()) : rt(std::move(device)) {}

  void SetUp() override {
    // Bridges another test's start left behind listen on channels of that run.
    AppServices::resetForTests();
    // The former sink is kept and put back in TearDown(), since this one writes into a member of
    // the fixture.
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
    rt.runtime().settings.assetsDir = std::string(SORVANI_SOURCE_DIR) + "/assets";
    Log::verbose = true;
    // Must be on before start(), or the bridges do not listen. A test can switch it off after
    // SetUp() to see that.
    StageManager::getInstance().useNativeServices = true;
    Data::getInstance().initGameData();
  }

  void TearDown() override {
    AppServices::resetForTests();
    platform::runtime::setDiagnosticSink(previousSink_);
    Log::verbose = true;
  }

  void start() { NativeServiceManager::getInstance().start(); }

  // Goes out on the one channel the bridges listen to; without data the event carries null.
  static void send(std::string_view type, platform::runtime::Value data = nullptr) {
    MvcEvent e{std::string(type), std::move(data)};
    MvcEventDispatcher::dispatchEvent(NativeServiceConfig::APP_MAIN, e);
  }

  // Searches all lines captured since SetUp(), not just the latest one.
  bool logged(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
  }

  platform::testing::TestRuntime rt;
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

}  // namespace app::testing
