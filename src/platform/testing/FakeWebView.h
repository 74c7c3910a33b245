#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/WebView.h"

namespace platform::testing {

// A web view that loads nothing: it records the addresses it is asked for and
// plays what a page would do when the test says so. With auto-finish on, each
// accepted load completes on the scheduler's next turn.
class FakeWebView : public runtime::WebView {
 public:
  explicit FakeWebView(runtime::Scheduler& scheduler, bool autoFinish = false);

  void load(const std::string& url) override;
  std::string location() const override { return location_; }
  void setViewPort(const display::Rect& rect) override { viewPort_ = rect; }
  std::optional<display::Rect> viewPort() const override { return viewPort_; }
  bool show() override;
  void hide() override { shown_ = false; }
  bool isShown() const override { return shown_; }
  // A bitmap of the view port's size in snapshotColor.
  std::optional<display::Bitmap> snapshot() override;

  // Every address load() was given, refused ones too.
  const std::vector<std::string>& loads() const { return loads_; }
  // The address being loaded and not yet finished; empty when none.
  const std::string& pending() const { return pending_; }
  // The pending load shows its page: "locationChange" when the address is new, then "complete".
  void finishLoad();
  // The pending load fails with an error event.
  void failLoad(const std::string& text, int errorID = -2);
  // The page goes to another address by itself (a link, a redirect): "locationChanging",
  // and unless a listener prevents it (or the address is no web address), the new page
  // loads at once: "locationChange", "complete". Returns whether it went.
  bool navigate(const std::string& url);
  // Makes show() fail, as a window that is gone does.
  void setShowFails(bool fails) { showFails_ = fails; }
  int releaseCount() const { return releaseCount_; }

  std::uint32_t snapshotColor = 0xFF808080u;

 protected:
  void release() override;

 private:
  runtime::TimerSlot autoFinishTimer_;
  bool autoFinish_;
  std::vector<std::string> loads_;
  std::string pending_;
  std::string location_;
  std::optional<display::Rect> viewPort_;
  bool shown_ = false;
  bool showFails_ = false;
  int releaseCount_ = 0;
};

}  // namespace platform::testing
