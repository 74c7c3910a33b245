#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/AppConfig.h"
#include "app/core/AppData.h"
#include "app/core/AppServices.h"
#include "platform/testing/FakeCredentialStore.h"
#include "app/net/ServiceFixture.h"
#include "app/utils/LocalStoreManager.h"
#include "platform/display/Sprite.h"

namespace app::testing {
namespace {

class NetCheckManagerTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    UIManager::welcomeUIFactory = [this] {
      ++uiStarts;
      return std::make_shared<platform::display::Sprite>();
    };
    prepareRun();
  }
  // What a run starts with here: a Linux app whose location start is counted.
  void prepareRun() {
    platform::runtime::DeviceInfo linux;
    linux.os = "Linux";
    Data::getInstance().appData = AppData("app", linux);
    NetCheckManager::hooks().startLocation = [this] { ++locationStarts; };
  }
  // The next run: every single instance ends, and it starts with a store as the fixture's did.
  void newRun() {
    AppServices::resetForTests();
    Data::getInstance().initGameData();
    prepareRun();
  }
  static Value saved() {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  }
  // A re-check's list: one function that notes its tag.
  Value listNoting(std::string tag) {
    return Value::array({Value::function([this, tag](std::span<const Value>) {
      calls.push_back(tag);
      return Value();
    })});
  }
  // Starts online or offline, as the probe's first report says.
  NetCheckManager& startWith(bool available) {
    NetCheckManager& manager = NetCheckManager::getInstance();
    rt.probe.answer(available);
    return manager;
  }

  int uiStarts = 0;
  int locationStarts = 0;
  std::vector<std::string> calls;
};

TEST_F(NetCheckManagerTest, AnOfflineStartRunsOnTheSavedCopy) {
  auto savedStore = std::make_shared<GameData>();
  savedStore->setUid("42");
  LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN, savedStore->toValue());
  const auto madeAtStart = Data::getInstance().gameData;
  BindUtils::bindSetter([](const Value&) {}, madeAtStart, "uid");
  InitLoading::show();

  NetCheckManager& manager = NetCheckManager::getInstance();
  EXPECT_TRUE(rt.probe.checking());
  EXPECT_EQ(uiStarts, 0);  // the start waits for the first report
  rt.probe.answer(false);

  EXPECT_TRUE(manager.started());
  EXPECT_FALSE(BaseMediator::can_request);
  EXPECT_NE(Data::getInstance().gameData, madeAtStart);
  EXPECT_EQ(store().uid(), "42");
  EXPECT_EQ(BindUtils::registrySize(), 0u);
  EXPECT_EQ(uiStarts, 1);
  EXPECT_EQ(locationStarts, 1);
  EXPECT_FALSE(busy());
  EXPECT_TRUE(logged("Service.unavailable"));
  EXPECT_TRUE(logged("remove bgimg"));
  EXPECT_THROW(NetCheckManager(), std::logic_error);
}

TEST_F(NetCheckManagerTest, AnOfflineStartTakesThePassKeyBackFromTheCredentialStore) {
  platform::testing::FakeCredentialStore credentials;
  rt.runtime().credentials = &credentials;
  store().setUid("42");
  store().setPassKey("k9");
  ASSERT_TRUE(Data::getInstance().saveGameData());
  EXPECT_FALSE(saved().has("passKey"));

  newRun();
  startWith(false);
  EXPECT_EQ(store().uid(), "42");
  EXPECT_EQ(store().passKey(), "k9");
  rt.runtime().credentials = nullptr;
}

TEST_F(NetCheckManagerTest, TheStartKeepsOrMakesTheStore) {
  // Offline without a saved copy: an empty store.
  startWith(false);
  ASSERT_TRUE(Data::getInstance().gameData);
  EXPECT_EQ(store().uid(), "");
  newRun();

  // Online: requests on, the store made at start kept, or made when there is none.
  const auto madeAtStart = Data::getInstance().gameData;
  startWith(true);
  EXPECT_TRUE(BaseMediator::can_request);
  EXPECT_EQ(Data::getInstance().gameData, madeAtStart);
  newRun();
  Data::getInstance().gameData.reset();
  startWith(true);
  EXPECT_TRUE(Data::getInstance().gameData);
}

TEST_F(NetCheckManagerTest, TheLocationManagerStartsOnlyInAnAppOffWindows) {
  struct Case {
    std::string mode, os;
    int starts;
  };
  for (const auto& c : std::vector<Case>{{"app", "Linux", 1}, {"app", "Windows 10", 0}, {"web", "Linux", 0}}) {
    SCOPED_TRACE(c.mode + " " + c.os);
    newRun();
    locationStarts = 0;
    platform::runtime::DeviceInfo device;
    device.os = c.os;
    Data::getInstance().appData = AppData(c.mode, device);
    startWith(true);
    EXPECT_EQ(locationStarts, c.starts);
  }
}

TEST_F(NetCheckManagerTest, AReCheckRunsTheLatestListOnceAndSavesTheStore) {
  NetCheckManager& manager = startWith(true);
  store().setUid("42");

  // Two failures before the probe reports: one report, the second list only.
  manager.checkNet(listNoting("first"));
  manager.checkNet(listNoting("second"));
  rt.probe.answer(false);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  EXPECT_FALSE(BaseMediator::can_request);
  EXPECT_EQ(saved().get("uid").asString(), "42");

  // Network up: requests on, nothing saved, nothing called.
  calls.clear();
  store().setUid("43");
  manager.checkNet(listNoting("up"));
  rt.probe.answer(true);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(BaseMediator::can_request);
  EXPECT_EQ(saved().get("uid").asString(), "42");

  // Without a list, or with an empty one, the store is still saved when the network is down.
  for (const Value& list : {Value::null(), Value::array()}) {
    store().setUid(list.isNull() ? "44" : "45");
    manager.checkNet(list);
    rt.probe.answer(false);
    EXPECT_EQ(saved().get("uid").asString(), list.isNull() ? "44" : "45");
  }
  // A later report without a re-check changes nothing.
  calls.clear();
  BaseMediator::can_request = true;
  rt.probe.start();
  rt.probe.answer(false);
  EXPECT_TRUE(BaseMediator::can_request);
}

}  // namespace
}  // namespace app::testing
