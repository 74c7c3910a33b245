/*
 * Checks that the camera, share and web page managers each refuse a second instance, and that
 * WebViewManager installs a function through which a map link reaches the web page panel. The
 * managers and that function are shared state, so the fixture puts both back once a test is over.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/CameraManager.h"
#include "app/core/ShareManager.h"
#include "app/core/WebPageManager.h"
#include "app/device/WebViewManager.h"
#include "app/core/StageManager.h"
#include "app/expand/UiFixture.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app::testing {
namespace {

class DeviceManagers : public UiFixture {
 protected:
  ~DeviceManagers() override {
    // The function is a static member, so it is emptied as well; one left over would let the
    // bridge test's ASSERT_TRUE pass without getInstance() installing it.
    AppServices::resetForTests();
    WebViewManager::openInWebPagePanel = nullptr;
  }
};

TEST_F(DeviceManagers, EachIsMadeOnceAndASecondOneThrows) {
  CameraManager::getInstance();
  ShareManager::getInstance();
  WebPageManager::getInstance();
  for (const auto& make : std::vector<std::function<void()>>{[] { CameraManager(); }, [] { ShareManager(); },
                                                             [] { WebPageManager(); }}) {
    try {
      make();
      // Records the failure without leaving the loop, so the remaining managers are still tried.
      ADD_FAILURE() << "a second instance was made";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "singletone class");
    }
  }
}

TEST_F(DeviceManagers, TheMapBridgeOpensIosMapPagesInTheWebPagePanel) {
  WebViewManager::getInstance();
  ASSERT_TRUE(WebViewManager::openInWebPagePanel);
  WebViewManager::openInWebPagePanel("https://map.example/marker?location=1,2");
  ASSERT_NE(rt.webViews.last(), nullptr);
  EXPECT_EQ(rt.webViews.last()->loads(), (std::vector<std::string>{"https://map.example/marker?location=1,2"}));
  EXPECT_EQ(WebPageManager::getInstance().webPagePanel()->url(), "https://map.example/marker?location=1,2");
}

}  // namespace
}  // namespace app::testing
