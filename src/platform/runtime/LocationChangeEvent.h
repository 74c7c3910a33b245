#pragma once

#include <string>

#include "platform/base/Event.h"

namespace platform::runtime {

// A web view goes to another address. "locationChanging" comes before a page
// leaves for a new address on its own (a link, a redirect, a script) and can be
// cancelled with preventDefault(); "locationChange" follows once the view shows
// the new address.
class LocationChangeEvent : public display::Event {
 public:
  static constexpr std::string_view LOCATION_CHANGING = "locationChanging";
  static constexpr std::string_view LOCATION_CHANGE = "locationChange";

  LocationChangeEvent(std::string_view type, std::string location)
      : Event(std::string(type), false), location_(std::move(location)) {}

  const std::string& location() const { return location_; }
  std::string className() const override { return "LocationChangeEvent"; }

 private:
  std::string location_;
};

}  // namespace platform::runtime
