#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// A service station found near the member.
class ServeStationSimpleVO : public ValueObject {
 public:
  SORVANI_VO(ServeStationSimpleVO,
             (Int, serviceid),
             (Text, servicename),
             (Text, address),
             (Text, hotline),
             (Number, distance),   // kilometres from the position sent with the search
             (Number, longitude),  // WGS84
             (Number, latitude))
};

}  // namespace app
