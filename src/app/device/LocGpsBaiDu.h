#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/EventDispatcher.h"

namespace platform::runtime {
class LocationService;
}

namespace app {

// The location extension: "gpsbaidumap" asks for a fix, and the extension answers
// with status events whose level "gpsmap" carries the fix text (latitude "="
// longitude); each becomes a GpsMapEvent "gpslocevent". The runtime's location
// service stands in for the extension's native side.
class LocGpsBaiDu : public platform::display::EventDispatcher {
 public:
  static constexpr std::string_view ID = "com.loc.gps.baidu";
  static constexpr std::string_view kFixLevel = "gpsmap";

  LocGpsBaiDu();
  ~LocGpsBaiDu() override;

  // Asks for one fix; the call's text result, empty when there is no extension.
  std::string gpslocfun();
  // A status event of the extension: a level and a code.
  void onStatus(std::string_view level, const std::string& code);

  std::string className() const override { return "LocGpsBaiDu"; }

 private:
  platform::runtime::LocationService* context_ = nullptr;
};

}  // namespace app
