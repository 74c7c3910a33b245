#include <gtest/gtest.h>

#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/QtWebViewFactory.h"
#include "platform/qt/QtWindow.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/LocationChangeEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "support/LoopbackSite.h"

namespace platform::qt {
namespace {
using runtime::LocationChangeEvent;

// The engine starts a process of its own at the first page; give it time.
constexpr int kPageTimeoutMs = 20000;

bool runUntil(const std::function<bool()>& done, int timeoutMs = kPageTimeoutMs) {
  return testsupport::runQtUntil(done, timeoutMs);
}

// "/start" sends the browser on to "/next?from=start" by itself, "/next" is a red page.
testsupport::LoopbackSite loopbackSite() {
  return testsupport::LoopbackSite({{"/start", testsupport::LoopbackSite::refreshTo("/next?from=start", "start")},
                                    {"/next", testsupport::LoopbackSite::colouredPage("#ff0000", "next")}});
}

struct WebViewRun : ::testing::Test {
  runtime::NativeApplication application;
  QtWindow window{application, WindowOptions{320, 480, false}};
  std::unique_ptr<QtWebViewFactory> factory;
  testsupport::LoopbackSite site = loopbackSite();
  std::vector<std::string> heard;

  void SetUp() override {
    if (!QtWebViewFactory::isAvailable()) GTEST_SKIP() << "this build has no QtWebEngine (Qt6::WebEngineWidgets was not found)";
    ASSERT_TRUE(site.listening());
    QtWebViewFactory::prepareProcess();
    window.show();
    factory = std::make_unique<QtWebViewFactory>(window);
  }

  void listen(runtime::WebView& view, bool keepPage = false) {
    listening_.push_back(view.addEventListener(LocationChangeEvent::LOCATION_CHANGING, [this, keepPage](display::Event& e) {
      heard.push_back("changing " + static_cast<LocationChangeEvent&>(e).location());
      if (keepPage) e.preventDefault();
    }));
    listening_.push_back(view.addEventListener(LocationChangeEvent::LOCATION_CHANGE, [this](display::Event& e) {
      heard.push_back("change " + static_cast<LocationChangeEvent&>(e).location());
    }));
    listening_.push_back(view.addEventListener(display::Event::COMPLETE, [this](display::Event&) { heard.push_back("complete"); }));
    listening_.push_back(view.addEventListener(runtime::ErrorEvent::ERROR, [this](display::Event& e) {
      heard.push_back("error " + std::to_string(static_cast<runtime::ErrorEvent&>(e).errorID()));
    }));
  }
  bool heardAfter(const std::string& first, const std::string& then) const {
    const auto at = std::find(heard.begin(), heard.end(), first);
    return at != heard.end() && std::find(at, heard.end(), then) != heard.end();
  }
  QWidget* nativeView() const {
    for (QWidget* child : window.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (QLatin1String(child->metaObject()->className()) == QLatin1String("QWebEngineView")) return child;
    return nullptr;
  }
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(WebViewRun, APageThatSendsItselfOnIsFollowedAndTheNewAddressReported) {
  if (::geteuid() == 0) {
    EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1") << "Chromium's sandbox cannot start as root";
  }
  QtWebViewFactory::prepareProcess();
  const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  EXPECT_EQ(flags.count("--disable-background-networking"), 1) << flags.toStdString();

  auto view = factory->create();
  listen(*view);
  view->setViewPort({10, 80, 300, 380});
  ASSERT_TRUE(view->show());
  view->load(site.url("/start"));
  EXPECT_TRUE(heard.empty()) << "nothing is reported inside load()";
  const std::string next = site.url("/next?from=start");
  ASSERT_TRUE(runUntil([&] { return heardAfter("change " + next, "complete"); }))
      << "heard: " << ::testing::PrintToString(heard);
  // Each page that completes is reported; the page's own move is announced before it happens.
  EXPECT_EQ(heard, (std::vector<std::string>{"change " + site.url("/start"), "complete", "changing " + next,
                                             "change " + next, "complete"}));
  EXPECT_EQ(view->location(), next);

  // Laid over the window where the view port says, in device pixels.
  QWidget* native = nativeView();
  ASSERT_TRUE(native);
  EXPECT_TRUE(native->isVisible());
  EXPECT_EQ(native->geometry(), QRect(10, 80, 300, 380));

  // The slide-out's snapshot shows the page (its red background) once it is drawn.
  std::optional<display::Bitmap> shot;
  EXPECT_TRUE(runUntil([&] {
    shot = view->snapshot();
    return shot && shot->pixel(150, 190) == 0xFFFF0000u;
  }, 5000)) << "the snapshot never showed the page";
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 300);
  EXPECT_EQ(shot->height, 380);

  view->hide();
  EXPECT_FALSE(native->isVisible());
  view->dispose();
  EXPECT_FALSE(view->show());
  EXPECT_FALSE(view->snapshot());
}

TEST_F(WebViewRun, AListenerKeepsThePageAndOnlyWebAddressesAreLoaded) {
  auto view = factory->create();
  listen(*view, /*keepPage=*/true);
  view->load(site.url("/start"));  // not shown: a page loads behind a panel still sliding in
  const std::string next = site.url("/next?from=start");
  ASSERT_TRUE(runUntil([&] { return heardAfter("complete", "changing " + next); }))
      << ::testing::PrintToString(heard);
  runUntil([] { return false; }, 300);  // time for a navigation that should not happen
  EXPECT_EQ(view->location(), site.url("/start"));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "change " + next), 0);
  EXPECT_EQ(std::count(site.requested().begin(), site.requested().end(), "/next?from=start"), 0);

  heard.clear();
  view->load("file:///etc/passwd");
  ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"error " + std::to_string(runtime::WebView::kRefusedAddress)});
  EXPECT_EQ(view->location(), site.url("/start"));
}

}  // namespace
}  // namespace platform::qt
