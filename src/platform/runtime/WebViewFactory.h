#pragma once

#include <memory>

#include "platform/runtime/WebView.h"

namespace platform::runtime {

// Makes web views; a panel makes a new one for each page it shows. Views of one
// factory share one session (cookies live as long as the run, never on disk).
class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  virtual std::shared_ptr<WebView> create() = 0;
};

}  // namespace platform::runtime
