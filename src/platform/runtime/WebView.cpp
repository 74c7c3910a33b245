#include "platform/runtime/WebView.h"

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/LocationChangeEvent.h"

namespace platform::runtime {

void WebView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  release();
}

void WebView::send(display::Event& event) {
  if (disposed_) return;
  // A listener may drop the last owner of the view; it lives to the end of the dispatch.
  const auto keep = weak_from_this().lock();
  guarded("web view", [&] { dispatchEvent(event); });
}

bool WebView::announceChanging(const std::string& url) {
  LocationChangeEvent e(LocationChangeEvent::LOCATION_CHANGING, url);
  send(e);
  return !disposed_ && !e.isDefaultPrevented();
}

void WebView::announceChange(const std::string& url) {
  LocationChangeEvent e(LocationChangeEvent::LOCATION_CHANGE, url);
  send(e);
}

void WebView::announceComplete() {
  display::Event e(std::string(display::Event::COMPLETE));
  send(e);
}

void WebView::announceError(const std::string& text, int errorID) {
  ErrorEvent e(text, errorID);
  send(e);
}

}  // namespace platform::runtime
