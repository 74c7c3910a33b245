/*
 * Shows one web page at a time in a native view and gives the user two ways out of it, a close bar
 * and the back key. gpsFunction builds a Page step by step in a local pointer and moves it into
 * page_ only once the view is showing. Whatever belongs to a page lives in that struct, so
 * dropping the pointer undoes a finished page and a half-built one alike.
 */
#include "app/device/WebViewGpsManager.h"

#include "app/core/StageManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WebView.h"
#include "platform/runtime/WebViewFactory.h"

namespace app {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

// Above the screens' own back handling, so the back key closes the page first.
constexpr int kBackKeyPriority = 1000;
constexpr display::Color kBarColor = display::rgb(0x1F3A5F);
constexpr double kCloseTextSize = 30;
// Serves both as the label's width and as its distance from the right edge.
constexpr double kCloseTextWidth = 120;

}  // namespace

// The page on show: its web view, the close bar on the native stage, and the
// back-key listener, all taken away together.
struct WebViewGpsManager::Page {
  std::shared_ptr<runtime::WebView> view;
  std::shared_ptr<display::Sprite> bar;
  platform::base::Subscription backKey;
  platform::base::Subscription closeTap;
  platform::base::Subscription error;

  ~Page() {
    // Both checks are needed: a page given up early may have no view, and one built without a
    // stage has no bar.
    if (bar) bar->removeFromParent();
    if (view) view->dispose();
  }
};

WebViewGpsManager& WebViewGpsManager::getInstance() { return Singleton<WebViewGpsManager>::get(Token{}); }

bool WebViewGpsManager::exists() { return Singleton<WebViewGpsManager>::current() != nullptr; }

bool WebViewGpsManager::isSupported() {
  return runtime::Runtime::current().device.os.find("Linux") != std::string::npos;
}

WebViewGpsManager::WebViewGpsManager(Token) { Singleton<WebViewGpsManager>::claim(this, "Singleton class"); }

WebViewGpsManager::~WebViewGpsManager() {
  // The page's listeners hold a pointer to this manager, so the page goes first, while the manager
  // is still whole.
  page_.reset();
  Singleton<WebViewGpsManager>::release(this);
}

// The pointer is borrowed: close() or the next successful passage through gpsFunction ends the
// view behind it.
runtime::WebView* WebViewGpsManager::page() const { return page_ ? page_->view.get() : nullptr; }

void WebViewGpsManager::close() { page_.reset(); }

std::string WebViewGpsManager::gpsFunction(const std::string& url) {
  auto& rt = runtime::Runtime::current();
  // An empty address returns before close(), so a page already on show stays. Past this line the
  // old page is gone, even if the new one fails.
  if (!rt.webViews || url.empty()) return {};
  close();
  auto page = std::make_unique<Page>();
  page->view = rt.webViews->create();
  if (!page->view) return {};

  auto* stage = StageManager::getInstance().stage();
  // Without a stage the size comes from the device's full screen, and the page gets no bar.
  const double width = stage ? stage->stageWidth() : rt.device.fullScreenWidth;
  const double height = stage ? stage->stageHeight() : rt.device.fullScreenHeight;
  if (stage) {
    // The view lies over the display list, so its close control sits on a bar above it.
    page->bar = std::make_shared<display::Sprite>();
    page->bar->setName("mapPageCloseBar");
    page->bar->addChild(std::make_shared<display::Quad>(width, kCloseBarHeight, kBarColor));
    display::TextFormat format;
    format.size = kCloseTextSize;
    format.color = display::rgb(0xFFFFFF);
    auto label = std::make_shared<display::TextField>(kCloseTextWidth, kCloseBarHeight, std::string(kCloseText), format);
    label->setHAlign(display::TextAlign::Center);
    label->setVAlign(display::TextField::VerticalAlign::Center);
    // Sets the label flush right: on a stage 720 wide it starts at 600 and ends at 720.
    label->setX(width - kCloseTextWidth);
    page->bar->addChild(label);
    // The listener takes a plain pointer, since a shared one held by the bar's own listener could
    // keep the bar alive.
    auto* bar = page->bar.get();
    page->closeTap = page->bar->addEventListener(display::TouchEvent::TOUCH, [this, bar](display::Event& e) {
      // Only a touch that ends counts, so pressing down on the bar does not close the page yet.
      // The whole bar reacts, not just its label.
      auto* touch = static_cast<display::TouchEvent&>(e).getTouch(bar, display::TouchPhase::Ended);
      if (touch) close();
    });
    stage->addChild(page->bar);
  }
  const double top = stage ? kCloseBarHeight : 0;
  // The view starts below the bar and loses its height: a 720 by 1280 stage gives {0, 80, 720,
  // 1200}. Without a stage top is 0 and the view fills the screen.
  page->view->setViewPort({0, top, width, height - top});

  if (rt.application) {
    page->backKey = rt.application->addEventListener(
        runtime::KeyboardEvent::KEY_DOWN,
        [this](display::Event& e) {
          const auto key = static_cast<runtime::KeyboardEvent&>(e).keyCode();
          if (key != runtime::KeyboardEvent::BACK && key != runtime::KeyboardEvent::ESCAPE) return;
          // Stops the system's own action for the key, and the next line keeps later listeners
          // from also going back a screen.
          e.preventDefault();
          e.stopImmediatePropagation();
          close();
        },
        kBackKeyPriority);
  }
  // Added before load(), so an error raised early is still logged. The page stays open after an
  // error until the user closes it.
  page->error = page->view->addEventListener(runtime::ErrorEvent::ERROR, [this](display::Event& e) {
    Log::print(*this, "page failed:", static_cast<runtime::ErrorEvent&>(e).text());
  });
  // On failure the local page is destroyed here, which takes the bar off the stage again; page_
  // stays null.
  if (!page->view->show()) return {};
  page->view->load(url);
  page_ = std::move(page);
  // Says that the view is showing and was given the address, not that the page has loaded.
  return "ok";
}

}  // namespace app
