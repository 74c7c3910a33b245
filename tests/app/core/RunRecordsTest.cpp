/*
 * Checks the records a run is built from: the device facts and push token in AppData, the switches
 * in ConfigData, and Data, which holds them with the screen scaling and the game store. ConfigData
 * is given the AppData and may write its deviceID, so the device facts have to exist before the
 * configuration is read. The tests build the records alone first, then through Data::initData.
 */
#include <gtest/gtest.h>

#include "app/core/AppServices.h"
#include "app/model/GameData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/AppData.h"
#include "app/core/ConfigData.h"
#include "app/core/Data.h"
#include "app/utils/Log.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

using app::AppData;
using app::AppServices;
using app::ConfigData;
using app::Data;
using app::Log;

namespace {

// The manufacturer stays "Android Linux" unless given, so the Windows devices made with one
// argument show that isWindows() goes by the os text.
platform::runtime::DeviceInfo deviceOn(std::string os, std::string manufacturer = "Android Linux") {
  platform::runtime::DeviceInfo d;
  d.os = std::move(os);
  d.manufacturer = std::move(manufacturer);
  return d;
}

TEST(AppData, TokenKeyFollowsManufacturerAndCarriesCurrentId) {
  AppData ios("app", deviceOn("iPhone OS 7.0.4 iPhone5,2", "iOS"));
  AppData android("app", deviceOn("Linux", "Android Linux"));
  EXPECT_EQ(ios.appToken().stringify(), R"({"appletoken":"test"})");
  EXPECT_EQ(android.appToken().stringify(), R"({"androidtoken":"test"})");
  // The token is built from the current deviceID at the call, so a push id that arrives later
  // replaces "test" without a new AppData.
  android.deviceID = "push-42";
  EXPECT_EQ(android.appToken().stringify(), R"({"androidtoken":"push-42"})");
}

TEST(AppData, RunModeAndWindows) {
  EXPECT_TRUE(AppData("app", deviceOn("Linux")).isApp());
  EXPECT_FALSE(AppData("web", deviceOn("Linux")).isApp());
  EXPECT_TRUE(AppData("app", deviceOn("Windows 7")).isWindows());
  EXPECT_FALSE(AppData("app", deviceOn("Linux")).isWindows());
}

// Collects diagnostic lines, so a test can tell a silent fallback from a reported one. The sink
// holds a pointer to the fixture, so the previous sink must be back before the fixture ends.
class ConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::verbose = true;
    previous_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override { platform::runtime::setDiagnosticSink(previous_); }
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previous_;
};

TEST_F(ConfigFile, PackagedFileTurnsBothSwitchesOn) {
  std::ifstream in(std::string(SORVANI_SOURCE_DIR) + "/assets/config.json");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  AppData appData("app", deviceOn("Linux"));
  const ConfigData config(text.str(), appData);
  EXPECT_TRUE(config.showStats());
  EXPECT_TRUE(config.remoteConsole());
  EXPECT_EQ(appData.deviceID, "test");
  EXPECT_TRUE(lines.empty());
}

TEST_F(ConfigFile, MissingKeysAndMissingFileKeepDefaults) {
  // The inputs are an empty config object, a file without that key, and no file. The device is
  // Windows, where an id would be taken, so "test" here comes from the missing key and not from
  // the system.
  for (const std::optional<std::string>& text :
       {std::optional<std::string>(R"({"config": {}})"), std::optional<std::string>(R"({"other": 1})"),
        std::optional<std::string>()}) {
    AppData appData("app", deviceOn("Windows 10"));
    const ConfigData config(text, appData);
    EXPECT_FALSE(config.showStats());
    EXPECT_FALSE(config.remoteConsole());
    EXPECT_EQ(appData.deviceID, "test");
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(ConfigFile, DeviceIdIsTakenOnWindowsOnly) {
  const std::string text = R"({"config": {"deviceID": "DESK-7", "showStats": false}})";
  AppData windows("app", deviceOn("Windows 10"));
  AppData android("app", deviceOn("Linux"));
  // The ConfigData objects are dropped at once; what counts is the change each makes to the
  // AppData passed in.
  ConfigData(text, windows);
  ConfigData(text, android);
  EXPECT_EQ(windows.deviceID, "DESK-7");
  EXPECT_EQ(android.deviceID, "test");
}

TEST_F(ConfigFile, UnparsableFileKeepsDefaultsWithOneLine) {
  AppData appData("app", deviceOn("Windows 10"));
  // The text breaks off inside "true". The deviceID before the break is complete, yet it is not
  // taken: a parse error discards the whole file.
  const ConfigData config(R"({"config": {"deviceID": "DESK-7", "showStats": tru)", appData);
  EXPECT_FALSE(config.showStats());
  EXPECT_EQ(appData.deviceID, "test");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("[ConfigData] ", 0), 0u) << lines[0];
}

class RunRecords : public ::testing::Test {
 protected:
  void TearDown() override { AppServices::resetForTests(); }
};

TEST_F(RunRecords, InitDataBuildsRecordsInOrder) {
  auto device = deviceOn("Windows 10", "Windows");
  platform::testing::TestRuntime rt(device);
  const platform::display::Stage stage(480, 800);
  auto& data = Data::getInstance();
  data.initData("app", stage, std::nullopt, R"({"config": {"deviceID": "DESK-7", "showStats": true}})");
  // The configuration reads the device facts before it; the scaling reads the stage on Windows.
  EXPECT_EQ(data.appData.deviceID, "DESK-7");
  EXPECT_TRUE(data.configData.showStats());
  // 480 / 640 gives 0.75, and the viewport height is 800 / 0.75 = 1066.67, rounded to 1067.
  EXPECT_DOUBLE_EQ(data.screenData.mScale(), 0.75);
  EXPECT_EQ(data.screenData.viewPort(), (platform::display::Rect{0, 0, 640, 1067}));
  EXPECT_EQ(data.gameData, nullptr);
  // The root's mediator then makes a fresh, empty store; each call a new one.
  data.initGameData();
  ASSERT_NE(data.gameData, nullptr);
  EXPECT_EQ(data.gameData->uid(), "");
  // Holding the first store keeps its address in use, so the comparison below cannot meet a new
  // store at the same place.
  const auto first = data.gameData;
  data.initGameData();
  EXPECT_NE(data.gameData, first);
}

TEST_F(RunRecords, SecondInstanceThrows) {
  Data::getInstance();
  try {
    Data another;
    FAIL() << "a second Data was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Singleton Class");
  }
  // The failed construction must leave the first instance registered and usable.
  EXPECT_NO_THROW(Data::getInstance());
}

}  // namespace
