/*
 * Presents the runtime's location service as an extension that reports by level and code. Service
 * updates and errors both enter onStatus, which passes on fixes alone, as GpsMapEvent objects.
 * gpslocfun() merely starts a request; the position arrives through the event.
 */
#include "app/device/LocGpsBaiDu.h"

#include "app/device/GpsMapEvent.h"
#include "platform/base/Value.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/GeoPositionEvent.h"
#include "platform/runtime/LocationService.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace runtime = platform::runtime;

// Errors carry this level, which differs from kFixLevel, so onStatus drops them.
constexpr std::string_view kErrorLevel = "error";

}  // namespace

LocGpsBaiDu::LocGpsBaiDu() {
  auto* service = runtime::Runtime::current().location;
  if (!service || !service->isSupported()) return;  // no extension on this device
  context_ = service;
  lifetime().hold(service->addEventListener(runtime::GeoPositionEvent::UPDATE, [this](platform::display::Event& e) {
    const auto& fix = static_cast<runtime::GeoPositionEvent&>(e);
    // Latitude 31.2 and longitude 121.5 become "31.2=121.5"; listeners split at the "=", so the
    // order matters.
    onStatus(kFixLevel, runtime::Value::numberToString(fix.latitude()) + "=" +
                            runtime::Value::numberToString(fix.longitude()));
  }));
  lifetime().hold(service->addEventListener(runtime::ErrorEvent::ERROR, [this](platform::display::Event& e) {
    onStatus(kErrorLevel, static_cast<runtime::ErrorEvent&>(e).text());
  }));
}

LocGpsBaiDu::~LocGpsBaiDu() = default;

std::string LocGpsBaiDu::gpslocfun() {
  // context_ stays null when the constructor found no supported service.
  if (!context_) return {};
  context_->requestUpdate();
  return "requested";
}

void LocGpsBaiDu::onStatus(std::string_view level, const std::string& code) {
  if (level != kFixLevel) return;
  // The event lives on the stack for this dispatch, so a listener must copy any text it wants to
  // keep.
  GpsMapEvent event(std::string(GpsMapEvent::GPS_LOC_EVENT), code);
  dispatchEvent(event);
}

}  // namespace app
