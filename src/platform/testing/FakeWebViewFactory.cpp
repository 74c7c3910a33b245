/*
 * Shares ownership of each view with the caller, so views live at least as long as the factory.
 */
#include "platform/testing/FakeWebViewFactory.h"

namespace platform::testing {

std::shared_ptr<runtime::WebView> FakeWebViewFactory::create() {
  views_.push_back(std::make_shared<FakeWebView>(scheduler_, autoFinish_));
  return views_.back();
}

}  // namespace platform::testing
