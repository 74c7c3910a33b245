/*
 * Delivers a stored fix through one shared timer, with two flags to tell whether a start or a
 * request is owed it.
 */
#include "platform/testing/FakeLocationService.h"

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/GeoPositionEvent.h"

namespace platform::testing {

void FakeLocationService::start() {
  ++startCount_;
  started_ = true;
  deliverFixLater(false);
}

void FakeLocationService::stop() { started_ = false; }

void FakeLocationService::requestUpdate() {
  ++requestCount_;
  deliverFixLater(true);
}

void FakeLocationService::deliverFixLater(bool forRequest) {
  // Nothing is owed without a fix, and a later setFix() does not make up for it.
  if (!supported_ || !fix_) return;
  (forRequest ? owedToRequest_ : owedToStart_) = true;
  // A start and a request in the same turn share one timer and one position event.
  if (timer_.isPending()) return;
  timer_.replace(0, [this] {
    const bool owed = owedToRequest_ || (owedToStart_ && started_);
    // Cleared before the event, so what a listener asks for during it is not wiped out.
    owedToRequest_ = owedToStart_ = false;
    if (owed) emitPosition(fix_->latitude, fix_->longitude);
  });
}

void FakeLocationService::emitPosition(double latitude, double longitude) {
  runtime::GeoPositionEvent e(latitude, longitude);
  runtime::guarded("location", [&] { dispatchEvent(e); });
}

void FakeLocationService::emitError(const std::string& text) {
  runtime::ErrorEvent e(text);
  runtime::guarded("location", [&] { dispatchEvent(e); });
}

}  // namespace platform::testing
