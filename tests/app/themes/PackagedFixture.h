/*
 * Runs each test against a folder of packaged assets with a real Qt picture decoder, collects the
 * diagnostic lines logged meanwhile, and restores the previous diagnostic sink afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/core/AppServices.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace app::testing {

// A fresh AssetsManager over a packaged-data folder (the build tree's by
// default), real picture decoding, and the diagnostics lines captured.
class PackagedFixture : public ::testing::Test {
 protected:
  static std::string buildAssets() { return std::string(SORVANI_BINARY_DIR) + "/assets"; }

  void SetUp() override {
    useAssets(buildAssets());
    rt.runtime().images = &codec;
    Log::verbose = true;
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
    AppServices::resetForTests();
  }
  void TearDown() override {
    // The services go first, while the sink still works. The sink's lambda holds `this`, so it
    // must be replaced before the fixture is destroyed.
    AppServices::resetForTests();
    platform::runtime::setDiagnosticSink(previousSink_);
  }
  // Changes the setting only; the services are not reset here, as SetUp does after its own call.
  void useAssets(const std::string& dir) { rt.runtime().settings.assetsDir = dir; }
  AssetsManager& assets() { return AssetsManager::getInstance(); }

  platform::testing::TestRuntime rt;
  platform::qt::QtImageCodec codec;
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

}  // namespace app::testing
