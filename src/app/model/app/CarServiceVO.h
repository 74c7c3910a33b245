#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One service order of a car's service history.
class CarServiceVO : public ValueObject {
 public:
  SORVANI_VO(CarServiceVO,
             (Int, serviceid),
             (Number, sosumamt),      // amount in yuan
             (Text, servicename),     // the service station
             (Text, sofaultdesc))     // the work done

  std::int32_t id() const { return serviceid; }
};

}  // namespace app
