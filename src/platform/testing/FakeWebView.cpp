/*
 * Plays page loads around one pending address: load() sets it, and finishLoad() or failLoad() uses
 * it up and announces the outcome. One timer serves both automatic completion and the late refusal
 * of a bad address, so a newer load replaces whatever the earlier one had scheduled.
 */
#include "platform/testing/FakeWebView.h"

#include <utility>

#include "platform/runtime/WebAddress.h"

namespace platform::testing {

FakeWebView::FakeWebView(runtime::Scheduler& scheduler, bool autoFinish)
    : autoFinishTimer_(scheduler), autoFinish_(autoFinish) {}

void FakeWebView::load(const std::string& url) {
  if (isDisposed()) return;
  loads_.push_back(url);
  if (!runtime::isWebAddress(url)) {
    // Refused later, as the real view reports it.
    pending_.clear();
    autoFinishTimer_.replace(0, [this] { announceError("not a web address", kRefusedAddress); });
    return;
  }
  pending_ = url;
  if (autoFinish_)
    autoFinishTimer_.replace(0, [this] { finishLoad(); });
  else
    autoFinishTimer_.cancel();
}

bool FakeWebView::show() {
  if (isDisposed() || showFails_) return false;
  shown_ = true;
  return true;
}

std::optional<display::Bitmap> FakeWebView::snapshot() {
  if (isDisposed() || !viewPort_ || viewPort_->isEmpty()) return std::nullopt;
  return display::Bitmap(int(viewPort_->width), int(viewPort_->height), snapshotColor);
}

void FakeWebView::finishLoad() {
  if (pending_.empty()) return;
  // Emptied before the announcements, so a load() made by a listener is not wiped out.
  const std::string url = std::exchange(pending_, std::string());
  // Loading the current address again announces only the completion.
  if (url != location_) {
    location_ = url;
    announceChange(url);
  }
  announceComplete();
}

void FakeWebView::failLoad(const std::string& text, int errorID) {
  if (pending_.empty()) return;
  pending_.clear();
  announceError(text, errorID);
}

bool FakeWebView::navigate(const std::string& url) {
  if (isDisposed()) return false;
  // Listeners are asked first, so they also hear of an address that is then refused.
  if (!announceChanging(url) || !runtime::isWebAddress(url)) return false;
  pending_ = url;
  finishLoad();
  return true;
}

void FakeWebView::release() {
  ++releaseCount_;
  shown_ = false;
  pending_.clear();
  // Clearing pending_ would not stop a scheduled refusal, which does not look at it.
  autoFinishTimer_.cancel();
}

}  // namespace platform::testing
