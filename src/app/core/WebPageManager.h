#pragma once

#include <memory>
#include <string>

#include "app/expand/WebPagePanel.h"

namespace app {

// The one web-page panel of the app, on the display's native stage (the
// classic overlay): quick-login pages, the weibo share page, map pages on
// iOS, a traffic-violation page. Features that react to addresses pass their
// own handlers to each show. Reached through getInstance(); making a second
// one throws "singletone class".
class WebPageManager {
 public:
  static WebPageManager& getInstance();

  WebPageManager();
  ~WebPageManager();
  WebPageManager(const WebPageManager&) = delete;
  WebPageManager& operator=(const WebPageManager&) = delete;

  void showWebPagePanel(const std::string& url, unsigned delayMs = 0, WebPagePanel::LocationHandler onChang = {},
                        WebPagePanel::LocationHandler onChangeing = {},
                        WebPagePanel::CompleteHandler onComplete = {});
  void hidePanel();

  // The manager's own look at each address the panel reaches; it acts on none.
  void checkComplete(const std::string& location);

  // Null while there is no display to put it on.
  const std::shared_ptr<WebPagePanel>& webPagePanel() const { return webPagePanel_; }

 private:
  // Makes the panel on the native stage once one exists.
  bool ensurePanel();

  std::shared_ptr<WebPagePanel> webPagePanel_;
};

}  // namespace app
