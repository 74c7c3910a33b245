/*
 * Carries one latitude and longitude pair to listeners of "update"; both numbers are stored as
 * given at construction, and the class offers no way to change them afterwards.
 */
#pragma once

#include "platform/base/Event.h"

namespace platform::runtime {

// A position fix: WGS84 degrees.
class GeoPositionEvent : public display::Event {
 public:
  static constexpr std::string_view UPDATE = "update";

  GeoPositionEvent(double latitude, double longitude)
      : Event(std::string(UPDATE), false), latitude_(latitude), longitude_(longitude) {}

  double latitude() const { return latitude_; }
  double longitude() const { return longitude_; }
  std::string className() const override { return "GeoPositionEvent"; }

 private:
  double latitude_;
  double longitude_;
};

}  // namespace platform::runtime
