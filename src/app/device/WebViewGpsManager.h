#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/EventDispatcher.h"

namespace platform::runtime {
class WebView;
}

namespace app {

// The app's own map web view: "gpsFunction" shows a page address in a native web
// view over the whole window, under a close bar; the bar's "关闭" or the back key
// closes it again. A new address replaces the page shown.
// Reached through getInstance(); making a second one throws "Singleton class".
class WebViewGpsManager : public platform::display::EventDispatcher {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr std::string_view ID = "com.qv.ane.context.WebViewGpsManager";
  // The close bar over the page, in device pixels.
  static constexpr double kCloseBarHeight = 80;
  static constexpr std::string_view kCloseText = "关闭";

  static WebViewGpsManager& getInstance();
  static bool exists();
  // The extension exists where the operating system is Android's ("Linux").
  static bool isSupported();

  explicit WebViewGpsManager(Token);
  ~WebViewGpsManager() override;

  // Shows the page; "ok" when a web view took it, else the empty text.
  std::string gpsFunction(const std::string& url);
  // Takes the page and its close bar away (nothing when none is shown).
  void close();

  // The view showing the page now, or null.
  platform::runtime::WebView* page() const;

  std::string className() const override { return "WebViewGpsManager"; }

 private:
  struct Page;
  std::unique_ptr<Page> page_;
};

}  // namespace app
