#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"

namespace app {

// The bridge to the map web view ("WEB_VIEW" on "APP_MAIN", the page address as
// its data). The map web view is made at the first request, not at start.
// Reached through getInstance(); making a second one throws "Singleton class".
class WebViewManager : public platform::runtime::NativeObject {
 public:
  // On iOS map pages open in the in-app web-page panel instead of the native web
  // view. The bridge points it at WebPageManager::showWebPagePanel when it is
  // made, unless something else was installed first; while it is empty an iOS
  // request is only logged.
  static inline std::function<void(const std::string& url)> openInWebPagePanel;

  static WebViewManager& getInstance();
  static bool exists();

  WebViewManager();
  ~WebViewManager() override;
  WebViewManager(const WebViewManager&) = delete;
  WebViewManager& operator=(const WebViewManager&) = delete;

  std::string className() const override { return "WebViewManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onWebView(platform::display::Event& event);

  std::weak_ptr<platform::display::EventDispatcher> channel_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app
