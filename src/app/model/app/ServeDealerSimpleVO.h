#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// A dealer found near the member.
class ServeDealerSimpleVO : public ValueObject {
 public:
  SORVANI_VO(ServeDealerSimpleVO,
             (Int, dealerid),
             (Text, dealername),
             (Text, address),
             (Text, hotline),
             (Number, distance),   // kilometres from the position sent with the search
             (Number, longitude),  // WGS84
             (Number, latitude))
};

}  // namespace app
