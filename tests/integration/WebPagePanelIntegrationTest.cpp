#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/InitLoading.h"
#include "app/expand/WebPagePanel.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Display.h"
#include "platform/display/classic/BitmapImage.h"
#include "platform/qt/QtTimeSource.h"
#include "platform/qt/QtWebViewFactory.h"
#include "platform/qt/QtWindow.h"
#include "platform/testing/TestRuntime.h"
#include "support/LoopbackSite.h"

// The web-page panel over the real Qt web view, headless, on a page served on
// loopback that sends itself on to another address. The run clock follows real
// time here, since Chromium runs on its own; every wait is bounded.
namespace app::testing {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

constexpr int kPageTimeoutMs = 20000;  // the engine starts a process of its own at the first page

bool waitUntil(const std::function<bool()>& done, int timeoutMs = kPageTimeoutMs) {
  return testsupport::runQtUntil(done, timeoutMs);
}

// "/login" moves on to "/done?kavloAppsid=key&uid=7" by itself.
testsupport::LoopbackSite redirectingSite() {
  return testsupport::LoopbackSite(
      {{"/login", testsupport::LoopbackSite::refreshTo("/done?kavloAppsid=key&amp;uid=7", "login")},
       {"/done", testsupport::LoopbackSite::colouredPage("#00ff00", "done")}});
}

class WebPagePanelIntegrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::qt::QtWebViewFactory::isAvailable()) GTEST_SKIP() << "this build has no QtWebEngine";
    ASSERT_TRUE(site.listening());
    AppServices::resetForTests();
    platform::qt::QtWebViewFactory::prepareProcess();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
    display.start();
    window.attach(display);
    window.show();
    factory = std::make_unique<platform::qt::QtWebViewFactory>(window);
    rt.runtime().webViews = factory.get();
    time.start();
  }
  void TearDown() override {
    if (panel) panel->removeFromParent();
    panel.reset();
    if (factory) factory->shutDown();
    rt.runtime().webViews = &rt.webViews;
    window.detach();
    AppServices::resetForTests();
  }
  QWidget* nativeView() const {
    for (QWidget* child : window.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (QLatin1String(child->metaObject()->className()) == QLatin1String("QWebEngineView")) return child;
    return nullptr;
  }

  platform::testing::TestRuntime rt;
  platform::qt::QtTimeSource time{rt.scheduler};
  platform::qt::QtWindow window{rt.application, platform::qt::WindowOptions{640, 1136, false}};
  display::Display display{rt.scheduler, {0, 0, 640, 1136}, 640, 1136};
  std::unique_ptr<platform::qt::QtWebViewFactory> factory;
  testsupport::LoopbackSite site = redirectingSite();
  std::shared_ptr<WebPagePanel> panel;
};

TEST_F(WebPagePanelIntegrationTest, TheLocationHandlerSeesTheAddressAPageSendsItselfTo) {
  std::vector<std::string> changes;
  int hidden = 0;
  panel = WebPagePanel::create(display.overlay(), {}, {}, {}, {}, [&] { ++hidden; });
  panel->showPanel(site.url("/login"), 0,
                   [&](runtime::LocationChangeEvent& e) { changes.push_back(e.location()); });

  const std::string next = site.url("/done?kavloAppsid=key&uid=7");
  ASSERT_TRUE(waitUntil([&] { return !changes.empty() && changes.back() == next; }))
      << ::testing::PrintToString(changes);
  EXPECT_EQ(changes.front(), site.url("/login"));
  EXPECT_EQ(panel->pageLocation(), next);

  // Once the panel rests, the page lies over the window under the title bar.
  ASSERT_TRUE(waitUntil([&] {
    QWidget* view = nativeView();
    return view && view->isVisible() && view->geometry() == QRect(0, 80, 640, 1136 - 80);
  })) << "the web view was never laid over the panel";
  EXPECT_TRUE(panel->visible());

  // Closing freezes the page into the snapshot and lets the native view go.
  panel->hidePanel();
  EXPECT_TRUE(panel->snapshot()->visible());
  ASSERT_TRUE(waitUntil([&] { return hidden == 1; }, 5000));
  EXPECT_EQ(panel->parent(), nullptr);
}

}  // namespace
}  // namespace app::testing
