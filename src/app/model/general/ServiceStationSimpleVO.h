#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// A service station of the maintenance booking.
class ServiceStationSimpleVO : public ValueObject {
 public:
  SORVANI_VO(ServiceStationSimpleVO,
             (Int, serviceid),
             (Text, servicename))

  static constexpr std::string_view kComputed[] = {"text"};
  const std::optional<std::string>& text() const { return servicename; }
};

}  // namespace app
