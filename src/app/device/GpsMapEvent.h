#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Event.h"

namespace app {

// A fix of the location extension; `infos` is its text: latitude "=" longitude.
class GpsMapEvent : public platform::display::Event {
 public:
  static constexpr std::string_view GPS_LOC_EVENT = "gpslocevent";

  explicit GpsMapEvent(std::string type, std::string text = {})
      : Event(std::move(type), false), infos(std::move(text)) {}

  std::string infos;

  std::string className() const override { return "GpsMapEvent"; }
};

}  // namespace app
