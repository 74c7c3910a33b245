#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace app {

// What the finder's rows and detail page read of a found place, the same for a
// dealer (ServeDealerSimpleVO) and a service station (ServeStationSimpleVO).
struct ServePlace {
  std::string name;  // dealername or servicename
  std::string address;
  std::string hotline;
  double distance;  // kilometres; NaN when the record has none
  double longitude;
  double latitude;

  // The place of a dealer or station record, or nothing for any other value.
  static std::optional<ServePlace> of(const platform::runtime::Value& record);

  // The row's distance as the member reads it: under one kilometre in whole metres
  // ("24m"), else kilometres with one decimal, a closing ".0" left out ("12.3公里",
  // "1公里"); the empty text for a missing, negative or endless distance.
  static std::string distanceText(double km);
};

}  // namespace app
