/*
 * Follows addresses from the app's values to the system: the companion app's address, the map
 * pages and the web view that shows them. The first tests build addresses and take them apart
 * again with queryOf(), to show that special characters in a value cannot change the shape of the
 * query. The later ones send requests on the app channel after start() and read what the fakes for
 * links, dialogs and web views recorded. An iPhone variant sends map pages to a panel hook
 * instead.
 */
#include "DeviceFixture.h"
#include "app/device/CanOpenURLManager.h"
#include "app/device/WebViewGpsManager.h"
#include "app/device/WebViewManager.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/utils/MyStringUtils.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/WebAddress.h"

namespace app {
namespace {

using platform::runtime::Value;

// The query of an address, split at "&" into key=value pairs, values decoded.
std::vector<std::pair<std::string, std::string>> queryOf(const std::string& url) {
  // Splitting comes before decoding, and must. "accessToken=a%26b" is one pair whose value decodes
  // to "a&b"; decoded first, it would fall apart at the "&".
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto& strings = MyStringUtils::getInstance();
  std::string query = url.substr(url.find('?') + 1);
  for (const auto& part : strings.split(query, "&")) {
    const auto eq = part.find('=');
    pairs.emplace_back(part.substr(0, eq), strings.decodeUTF(part.substr(eq + 1)));
  }
  return pairs;
}

// A raw value and the exact percent-encoded form it must take in an address.
struct Tricky {
  std::string text;
  std::string encoded;
};
// "&" and "=" would alter the pairs, "#" would begin a fragment, and "|" and braces may not stand
// raw in an address. The Chinese character becomes its three UTF-8 bytes, %E4%BA%AC, and a space
// becomes %20, not "+".
const std::vector<Tricky> kTricky = {
    {"LSVAB&C#1", "LSVAB%26C%231"},
    {"a b", "a%20b"},
    {"京A 12345", "%E4%BA%ACA%2012345"},
    {"x=1|y", "x%3D1%7Cy"},
    {"{1}", "%7B1%7D"},
};

class AddressBridgeTest : public testing::DeviceFixture {
 protected:
  // Needs the game data that DeviceFixture::SetUp() makes, so it can be called before start().
  void memberWithVin(const std::string& vin) {
    auto role = std::make_shared<RoleVO>();
    role->carvin = vin;
    Data::getInstance().gameData->setRoleVO(role);
  }
};

TEST_F(AddressBridgeTest, VinIsOneEncodedQueryValue) {
  for (const auto& c : kTricky) {
    const auto address = CanOpenURLManager::companionAddress(c.text);
    EXPECT_EQ(address, CanOpenURLManager::companionAppUrl + "?accessToken=" + c.encoded + "&thirdAccount=sorvani");
    const auto query = queryOf(address);
    // Exactly two pairs: for "LSVAB&C#1" a raw "&" would give a third, and "C#1" would be lost
    // from the token.
    ASSERT_EQ(query.size(), 2u) << c.text;
    EXPECT_EQ(query[0], (std::pair<std::string, std::string>{"accessToken", c.text}));
    EXPECT_EQ(query[1], (std::pair<std::string, std::string>{"thirdAccount", "sorvani"}));
  }
}

TEST_F(AddressBridgeTest, MapTemplatesEncodeEveryValueAndKeepTheirQuery) {
  for (const auto& c : kTricky) {
    // Numbers are written in their shortest form: 30.5 and 120.25 stay as they are, and 2 has no
    // decimal point.
    const auto route = NativeServiceConfig::fillMapTemplate(
        NativeServiceConfig::gps_service_url(), {30.5, 120.25, "我的位置", -1.5, 2, c.text, c.text, "driving"});
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(route.rfind(NativeServiceConfig::mapServiceBaseUrl + "direction?", 0), 0u);
    const auto query = queryOf(route);
    ASSERT_EQ(query.size(), 7u) << route;
    EXPECT_EQ(query[0].second, "latlng:30.5,120.25|name:我的位置");
    EXPECT_EQ(query[1].second, "latlng:-1.5,2|name:" + c.text);
    EXPECT_EQ(query[2], (std::pair<std::string, std::string>{"region", c.text}));
    EXPECT_EQ(query[3].second, "driving");
    // Looks at the address before decoding, which pins the encoding itself: a name encoded twice,
    // such as "a%2520b", would not be found.
    EXPECT_NE(route.find("name:" + c.encoded + "&region=" + c.encoded + "&"), std::string::npos) << route;

    const auto marker =
        NativeServiceConfig::fillMapTemplate(NativeServiceConfig::position_url(), {30.5, 120.25, c.text, "400 820#1"});
    const auto markerQuery = queryOf(marker);
    ASSERT_EQ(markerQuery.size(), 6u) << marker;
    EXPECT_EQ(markerQuery[0].second, "30.5,120.25");
    EXPECT_EQ(markerQuery[1], (std::pair<std::string, std::string>{"title", c.text}));
    EXPECT_EQ(markerQuery[2], (std::pair<std::string, std::string>{"content", "400 820#1"}));
    EXPECT_EQ(marker.find('#'), std::string::npos);
    // Only characters a well-formed address may hold, so that the web view takes both pages.
    for (const auto& url : {route, marker})
      EXPECT_EQ(url.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%"),
                std::string::npos)
          << url;
  }
}

TEST_F(AddressBridgeTest, MissingCompanionAppOffersTheDownloadWithoutShowingTheVin) {
  Log::verbose = false;  // a release run: the debug log is off
  memberWithVin("LSV&123#4");
  start();
  send(NativeServiceConfig::CAN_OPEN_URL);
  // The system is asked about the bare address, without the query, so the VIN is not part of the
  // question.
  EXPECT_EQ(rt.canOpenUrl.asked(), (std::vector<std::string>{CanOpenURLManager::companionAppUrl}));
  EXPECT_TRUE(rt.urlOpener.opened().empty());
  ASSERT_EQ(rt.dialogs.alerts().size(), 1u);
  EXPECT_EQ(rt.dialogs.alerts()[0].message, "没有安装该软件，点击确定安装该软件");
  EXPECT_EQ(rt.dialogs.alerts()[0].title, "打开出错");
  EXPECT_EQ(rt.dialogs.alerts()[0].buttons, (std::vector<std::string>{"确定", "取消"}));
  EXPECT_FALSE(logged("LSV")) << lines.front();

  // Answers are indexes into the buttons: 1 is the cancel button and opens nothing, 0 is the
  // confirm button and opens the download address. Each request asks afresh, so the second send
  // brings a new dialog.
  rt.dialogs.answerAlert(1);
  EXPECT_TRUE(rt.urlOpener.opened().empty());
  send(NativeServiceConfig::CAN_OPEN_URL);
  rt.dialogs.answerAlert(0);
  EXPECT_EQ(rt.urlOpener.opened(), (std::vector<std::string>{CanOpenURLManager::companionDownloadUrl}));
}

TEST_F(AddressBridgeTest, InstalledCompanionAppOpensAtOnceWithTheVin) {
  memberWithVin("LSV&123#4");
  // An app counts as installed by the scheme of its address, so only that part is registered with
  // the fake.
  rt.canOpenUrl.install(platform::runtime::schemeOf(CanOpenURLManager::companionAppUrl));
  start();
  send(NativeServiceConfig::CAN_OPEN_URL);
  EXPECT_TRUE(rt.dialogs.alerts().empty());
  EXPECT_EQ(rt.urlOpener.opened(), (std::vector<std::string>{CanOpenURLManager::companionAppUrl +
                                                             "?accessToken=LSV%26123%234&thirdAccount=sorvani"}));
}

TEST_F(AddressBridgeTest, MapPageShowsInAFullWindowViewThatTheBackKeyCloses) {
  start();
  EXPECT_FALSE(WebViewGpsManager::exists());  // made at the first request
  // A number is not an address, so no view may be made for it.
  send(NativeServiceConfig::WEB_VIEW, 42);     // no address
  EXPECT_TRUE(rt.webViews.views().empty());

  const std::string url = NativeServiceConfig::fillMapTemplate(NativeServiceConfig::position_url(), {1, 2, "A", "B"});
  send(NativeServiceConfig::WEB_VIEW, url);
  auto* view = rt.webViews.last();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->loads(), (std::vector<std::string>{url}));
  EXPECT_TRUE(view->isShown());
  ASSERT_TRUE(view->viewPort().has_value());
  EXPECT_EQ(view->viewPort()->width, rt.device().fullScreenWidth);
  EXPECT_EQ(view->viewPort()->height, rt.device().fullScreenHeight);

  // keyDown() returns true when the key was used up. The open page takes it and closes; with the
  // page gone, the same key is no longer taken and the result is false.
  EXPECT_TRUE(rt.application.keyDown(platform::runtime::KeyboardEvent::BACK));
  EXPECT_TRUE(view->isDisposed());
  EXPECT_EQ(WebViewGpsManager::getInstance().page(), nullptr);
  // Closed, the back key goes on to the app again.
  EXPECT_FALSE(rt.application.keyDown(platform::runtime::KeyboardEvent::BACK));
}

class IosAddressBridgeTest : public testing::DeviceFixture {
 protected:
  static platform::runtime::DeviceInfo iphone() {
    auto d = android();
    d.os = "iPhone OS 7.0";
    d.manufacturer = "Apple iOS";
    return d;
  }
  // The device goes in through the constructor because the base class builds its runtime there,
  // before SetUp() runs.
  IosAddressBridgeTest() : DeviceFixture(iphone()) {}
  void TearDown() override {
    // The hook is a static that captures a vector local to the test, so it must be emptied before
    // another test can call it.
    WebViewManager::openInWebPagePanel = nullptr;
    DeviceFixture::TearDown();
  }
};

TEST_F(IosAddressBridgeTest, MapPageGoesToTheWebPagePanelHook) {
  start();
  std::vector<std::string> panel;
  WebViewManager::openInWebPagePanel = [&](const std::string& url) { panel.push_back(url); };
  send(NativeServiceConfig::WEB_VIEW, "https://example.com/map");
  EXPECT_EQ(panel, (std::vector<std::string>{"https://example.com/map"}));
  EXPECT_TRUE(rt.webViews.views().empty());
}

}  // namespace
}  // namespace app
