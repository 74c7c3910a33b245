#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// The device position in degrees (no id). The location service makes it at the first
// fix and then moves its two fields in place.
class GPSVO : public ValueObject {
 public:
  SORVANI_VO(GPSVO,
             (Number, longitude),
             (Number, latitude))
};

}  // namespace app
