/*
 * Runs the sharing, location and push services against a fake device runtime and checks what
 * reaches the fakes, the shared app and game data, and the log. Tests prepare the fakes in rt,
 * then call start() or fetch a manager directly, and then send service messages or emit positions.
 * Both location sources write to the same position in the game data, so the tests check whether it
 * exists before they read its coordinates.
 */
#include <cmath>

#include "DeviceFixture.h"
#include "app/core/AppServices.h"
#include "app/device/BaiduGpsManager.h"
#include "app/device/GpsManager.h"
#include "app/device/LocGpsBaiDu.h"
#include "app/device/NotificationManager.h"
#include "app/device/SocialShareManager.h"
#include "app/model/GPSVO.h"
#include "app/model/GameData.h"
#include "app/utils/DataChangeEvent.h"

namespace app {
namespace {

using platform::runtime::Value;

class ServiceBridgeTest : public testing::DeviceFixture {
 protected:
  // Looks the game data up on each call, so it follows a pointer that a test swaps. It
  // dereferences without a check and must not be called while that pointer is null.
  GameData& store() { return *Data::getInstance().gameData; }
  // Registers a listener that counts change events of the game data. The value returned is the
  // count at that moment, 0 on a first call, so tests read the field afterwards. A second call
  // would add another listener and count later events twice.
  int countGpsAnnouncements() {
    listening_.push_back(store().addEventListener(DataChangeEvent::CHANGE, [this](auto&) { ++gpsAnnouncements; }));
    return gpsAnnouncements;
  }
  int gpsAnnouncements = 0;
  // Keeps the handles as long as the fixture, whose address the listeners capture.
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(ServiceBridgeTest, SharingSendsTheTitleToTheTimelineAndLogsTheOutcome) {
  start();
  EXPECT_TRUE(rt.share.isOpen());
  EXPECT_EQ(rt.share.appKey(), SocialShareManager::sharingAppKey);
  EXPECT_TRUE(rt.share.statistics());
  // The app id is looked up under platform 22, while the shares below go out as platform 23.
  EXPECT_EQ(rt.share.platforms().at(22).get("appID").asString(), NativeServiceConfig::WEI_XIN_APPID);

  send(NativeServiceConfig::WEIXIN_SHARE, Value::object({{"title", "新车"}, {"url", "https://p/x.jpg"}}));
  EXPECT_TRUE(rt.share.shares().empty());  // no type: nothing
  send(NativeServiceConfig::WEIXIN_SHARE,
       Value::object({{"type", "WEI_XIN_IMG_TYPE"}, {"title", "新车"}, {"url", "https://p/x.jpg"}}));
  send(NativeServiceConfig::WEIXIN_SHARE,
       Value::object({{"type", "WEI_XIN_TEXT_TYPE"}, {"title", "文字"}, {"url", "https://p/y.jpg"}}));
  // Three requests were sent, but the one without a type adds nothing.
  ASSERT_EQ(rt.share.shares().size(), 2u);
  const auto& image = rt.share.shares()[0];
  EXPECT_EQ(image.platform, 23);
  EXPECT_EQ(image.content.get("text").asString(), "新车");
  EXPECT_EQ(image.content.get("imageUrl").asString(), "https://p/x.jpg");
  EXPECT_EQ(image.content.get("siteUrl").asString(), SocialShareManager::shareSiteUrl);
  // The text type leaves the image out although the request carried a url.
  EXPECT_FALSE(rt.share.shares()[1].content.has("imageUrl"));

  ASSERT_TRUE(rt.share.fail(Value::object({{"message", "not available"}})));
  ASSERT_TRUE(rt.share.cancel());
  // Both outcomes are logged with platform and action; the failure adds its result object as JSON.
  EXPECT_TRUE(logged("[SocialShareManager] onError\nPlatform=23, action=1\nres={\"message\":\"not available\"}"));
  EXPECT_TRUE(logged("[SocialShareManager] onCancel\nPlatform=23, action=1"));
}

TEST_F(ServiceBridgeTest, ExtensionFixFillsAnEmptyPositionOnce) {
  // The fix has to be in place before start(), which makes the one location request.
  rt.location.setFix(30.5, 120.25);
  start();
  EXPECT_EQ(rt.location.requestCount(), 1);
  // Runs what is already due without moving the clock, so the answer arrives.
  rt.advance(0);
  ASSERT_TRUE(store().gpsInfo());
  EXPECT_EQ(store().gpsInfo()->latitude, 30.5);
  EXPECT_EQ(store().gpsInfo()->longitude, 120.25);

  auto& extension = BaiduGpsManager::getInstance().extension();
  // This status would give latitude 1 and longitude 2. The 30.5 that stays shows that this source
  // does not overwrite a position already held.
  extension.onStatus("gpsmap", "1=2");
  EXPECT_EQ(store().gpsInfo()->latitude, 30.5);
}

TEST_F(ServiceBridgeTest, ExtensionStatusOfOtherLevelsAndFixesWithoutAStoreAreDropped) {
  start();
  auto& extension = BaiduGpsManager::getInstance().extension();
  extension.onStatus("error", "30.5=120.25");
  EXPECT_FALSE(store().gpsInfo());

  // The pointer is kept so that the same store can be put back and inspected. A status that
  // arrives in between must neither crash nor be saved up for later.
  auto saved = Data::getInstance().gameData;
  Data::getInstance().gameData = nullptr;
  extension.onStatus("gpsmap", "30.5=120.25");
  Data::getInstance().gameData = saved;
  EXPECT_FALSE(store().gpsInfo());

  extension.onStatus("gpsmap", "30.5");  // no "=": the longitude is no number
  ASSERT_TRUE(store().gpsInfo());
  EXPECT_EQ(store().gpsInfo()->latitude, 30.5);
  // NaN is unequal even to itself, so a plain comparison could not check it.
  EXPECT_TRUE(std::isnan(store().gpsInfo()->longitude));
}

TEST_F(ServiceBridgeTest, SensorMakesThePositionAtTheFirstFixThenMovesItInPlace) {
  start();
  // Subscribing has to come before the first fix, or its announcement would be missed.
  countGpsAnnouncements();
  GpsManager::getInstance();
  EXPECT_EQ(rt.location.requestedInterval(), 10000);
  EXPECT_TRUE(rt.location.isStarted());

  rt.location.emitPosition(31.2, 121.4);
  ASSERT_TRUE(store().gpsInfo());
  // Held to show that the second fix changes this very object instead of putting a new one in the
  // store.
  const auto held = store().gpsInfo();
  EXPECT_EQ(held->latitude, 31.2);
  EXPECT_EQ(gpsAnnouncements, 1);

  rt.location.emitPosition(-33.9, 151.2);
  EXPECT_EQ(store().gpsInfo(), held);
  EXPECT_EQ(held->latitude, -33.9);
  EXPECT_EQ(held->longitude, 151.2);
  // Still 1: storing the position is announced, moving it is not. Code that needs the current
  // place has to read the position again.
  EXPECT_EQ(gpsAnnouncements, 1);
  EXPECT_TRUE(logged("[GpsManager] ============经度 : 151.2 ============维度: -33.9"));
}

TEST_F(ServiceBridgeTest, MutedSensorAsksNoIntervalButKeepsWhatComesAndNoSensorSaysSo) {
  rt.location.setMuted(true);
  GpsManager::getInstance();
  EXPECT_FALSE(rt.location.requestedInterval().has_value());
  rt.location.emitPosition(1, 2);
  ASSERT_TRUE(store().gpsInfo());
  EXPECT_EQ(store().gpsInfo()->longitude, 2);

  // Drops the manager built above, so that the next getInstance() builds one that meets the
  // unsupported sensor.
  AppServices::resetForTests();
  rt.location.setSupported(false);
  GpsManager::getInstance();
  EXPECT_TRUE(logged("[GpsManager] Geolocation not supported"));
}

TEST_F(ServiceBridgeTest, PushStartSetsTheDeviceIdAndStartsTheService) {
  start();
  EXPECT_EQ(Data::getInstance().appData.deviceID, "fake-device-id");
  ASSERT_EQ(rt.push.starts().size(), 1u);
  EXPECT_EQ(rt.push.starts()[0].title, "Kavlo车主俱乐部");
  EXPECT_EQ(rt.push.starts()[0].server, NotificationManager::pushServerAddress);
  EXPECT_TRUE(logged("[NotificationManager] started"));

  // Sent twice on purpose: a stop is passed on even when the service has already stopped, hence
  // the count of 2.
  send(NativeServiceConfig::STOP_NOTIFICATION);
  send(NativeServiceConfig::STOP_NOTIFICATION);
  EXPECT_EQ(rt.push.stops(), 2);
  EXPECT_FALSE(rt.push.isRunning());
}

TEST_F(ServiceBridgeTest, PushWithoutADeviceIdKeepsTheDefaultAndStartsNothing) {
  // Has to precede start(), which is when the device id is read.
  rt.push.setDeviceId(std::nullopt);
  start();
  EXPECT_EQ(Data::getInstance().appData.deviceID, "test");
  EXPECT_TRUE(rt.push.starts().empty());
  EXPECT_TRUE(logged("[NotificationManager] the push extension gives no device id"));
  send(NativeServiceConfig::STOP_NOTIFICATION);
  // With nothing started, the stop message does not reach the push service.
  EXPECT_EQ(rt.push.stops(), 0);
}

class WindowsServiceBridgeTest : public testing::DeviceFixture {
 protected:
  // Takes the Android description and changes the system and the maker. It is static because its
  // result is needed for the base constructor, before this object is built.
  static platform::runtime::DeviceInfo windows() {
    auto d = android();
    d.os = "Windows 10";
    d.manufacturer = "Adobe Windows";
    return d;
  }
  WindowsServiceBridgeTest() : DeviceFixture(windows()) {}
};

TEST_F(WindowsServiceBridgeTest, NoPushBridgeOffAndroid) {
  start();
  EXPECT_FALSE(NotificationManager::exists());
  // Off Android not even the device id is read, so the default stays in the app data.
  EXPECT_EQ(rt.push.idReads(), 0);
  send(NativeServiceConfig::STOP_NOTIFICATION);
  EXPECT_EQ(rt.push.stops(), 0);
  EXPECT_EQ(Data::getInstance().appData.deviceID, "test");
}

}  // namespace
}  // namespace app
