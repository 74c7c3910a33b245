#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/NetCheckManager.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/expand/Alert.h"
#include "app/expand/BottomTip.h"
#include "app/expand/InitLoading.h"
#include "app/model/GameData.h"
#include "app/mvc/BaseMediator.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/MonitorManager.h"
#include "app/net/RequestManager.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/ResponseManager.h"
#include "app/net/ResponseResultManager.h"
#include "app/net/Service.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/BindUtils.h"
#include "app/utils/Log.h"
#include "platform/display/Display.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace app::testing {

using platform::runtime::Value;

// A command that records each result it gets.
class RecordingCommand : public IServiceCommand {
 public:
  explicit RecordingCommand(bool withSession = true) : withSession_(withSession) {}
  void execute() override {}
  void result(bool isSuccessful, const Value& data) override {
    results.push_back({isSuccessful, data});
    if (onResult) onResult(isSuccessful, data);
  }
  bool sendsSession() const override { return withSession_; }
  std::string className() const override { return "RecordingCommand"; }

  struct Result {
    bool ok;
    Value data;
  };
  std::vector<Result> results;
  std::function<void(bool, const Value&)> onResult;

 private:
  bool withSession_;
};

// A run of fakes on a display of its own, with the server client's class-level state,
// the UI kit's single instances and the run records fresh for each test, and the
// diagnostics lines captured.
class ServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.runtime().settings.server = "http://club.test/";
    rt.runtime().settings.assetsDir = std::string(SORVANI_SOURCE_DIR) + "/assets";
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
    resetAll();
    Log::verbose = true;
    Data::getInstance().initGameData();
  }
  void TearDown() override {
    resetAll();
    platform::runtime::setDiagnosticSink(previousSink_);
    Log::verbose = true;
  }
  static void resetAll() {
    AppServices::resetForTests();
    UIManager::mainUIFactory = nullptr;
    UIManager::welcomeUIFactory = nullptr;
    BindUtils::allUnbind();
    BaseMediator::can_request = true;
  }

  GameData& store() { return *Data::getInstance().gameData; }
  // The parsed body of the latest request.
  Value lastBody() const { return Value::parse(rt.http.last().request.body); }
  // The text of the bottom notice while it is shown, else the empty text.
  static std::string notice() {
    const auto& tip = BottomTip::instance();
    return tip && tip->visible() && tip->parent() ? tip->label()->text() : std::string();
  }
  static bool busy() {
    const auto& loading = InitLoading::instance();
    return loading && loading->visible();
  }
  bool logged(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  platform::testing::TestRuntime rt;
  std::shared_ptr<platform::display::Display> display =
      std::make_shared<platform::display::Display>(rt.scheduler, platform::display::Rect{0, 0, 640, 960}, 640, 960);
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

}  // namespace app::testing
