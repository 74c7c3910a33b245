/*
 * Turns coordinates, names and a travel mode into the addresses of the map service's pages, and
 * shows such an address in the web view that suits the device. The two builders only return a
 * string and open nothing, so a caller hands their result to open().
 */
#include "app/module/app/mediator/serve/ServeMapPages.h"

#include "app/core/WebPageManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/event/MvcEvent.h"
#include "app/module/app/view/serve/ServePlace.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/runtime/Runtime.h"

namespace app {

using platform::runtime::Value;

// fillMapTemplate gets a plain list without names, so the order carries the meaning: start point
// first, then the place, then region and mode.
std::string ServeMapPages::routeUrl(double fromLatitude, double fromLongitude, const ServePlace& place,
                                    const std::string& region, std::string_view mode) {
  return NativeServiceConfig::fillMapTemplate(
      NativeServiceConfig::gps_service_url(),
      {Value(fromLatitude), Value(fromLongitude), Value(kOriginName), Value(place.latitude), Value(place.longitude),
       Value(place.name), Value(region), Value(std::string(mode))});
}

std::string ServeMapPages::markerUrl(const ServePlace& place) {
  return NativeServiceConfig::fillMapTemplate(
      NativeServiceConfig::position_url(),
      {Value(place.latitude), Value(place.longitude), Value(place.name), Value(place.hotline)});
}

void ServeMapPages::open(const std::string& url) {
  // A case-sensitive search inside the text, so "iOS" counts wherever it stands in the
  // manufacturer's name.
  if (platform::runtime::Runtime::current().device.manufacturer.find("iOS") != std::string::npos) {
    WebPageManager::getInstance().showWebPagePanel(url);
    return;
  }
  MvcEvent request(std::string(NativeServiceConfig::WEB_VIEW), Value(url));
  MvcEventDispatcher::dispatchEvent(NativeServiceConfig::APP_MAIN, request);
}

}  // namespace app
