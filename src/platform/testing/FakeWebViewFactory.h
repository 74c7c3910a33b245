#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/WebViewFactory.h"
#include "platform/testing/FakeWebView.h"

namespace platform::testing {

// Makes FakeWebViews and keeps each one, so a test can play the page of the
// view an object made.
class FakeWebViewFactory : public runtime::WebViewFactory {
 public:
  explicit FakeWebViewFactory(runtime::Scheduler& scheduler) : scheduler_(scheduler) {}

  std::shared_ptr<runtime::WebView> create() override;

  // Views made from now on complete each load on the scheduler's next turn.
  void setAutoFinish(bool on) { autoFinish_ = on; }
  const std::vector<std::shared_ptr<FakeWebView>>& views() const { return views_; }
  // The view made last, or null.
  FakeWebView* last() const { return views_.empty() ? nullptr : views_.back().get(); }

 private:
  runtime::Scheduler& scheduler_;
  bool autoFinish_ = false;
  std::vector<std::shared_ptr<FakeWebView>> views_;
};

}  // namespace platform::testing
