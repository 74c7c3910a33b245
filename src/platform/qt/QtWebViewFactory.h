#pragma once

#include <memory>

#include "platform/runtime/WebViewFactory.h"

namespace platform::qt {

class QtWindow;

// Web views as QWebEngineView children of the phone window, placed in device
// pixels over its canvas. All views share one off-the-record session: cookies
// last for the run and nothing of the pages is kept on disk. A build without
// the web engine makes views that fail every load with an error event.
class QtWebViewFactory : public runtime::WebViewFactory {
 public:
  // Sets the process up for Chromium; main calls it first, before the Qt
  // application exists (the settings are read when the first view is made,
  // so a test may call it later). Chromium's sandbox cannot start as root, so
  // it is switched off for root only; any other user keeps it. The flags that
  // keep Chromium from calling out on its own are added to any given ones.
  static void prepareProcess();
  // Whether this build can show web pages.
  static bool isAvailable();

  explicit QtWebViewFactory(QtWindow& window);
  ~QtWebViewFactory() override;
  QtWebViewFactory(const QtWebViewFactory&) = delete;
  QtWebViewFactory& operator=(const QtWebViewFactory&) = delete;

  std::shared_ptr<runtime::WebView> create() override;

  // Ends every view and the session while the Qt application still exists;
  // views made afterwards fail their loads.
  void shutDown();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt
