#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// The figures of the my-car hub for one car, compared with other owners.
class CarInfoVO : public ValueObject {
 public:
  SORVANI_VO(CarInfoVO,
             (Text, sumoilavg),       // the car's average fuel consumption
             (Number, myoilavgper),   // per cent of owners whose consumption is above the car's
             (Number, alltotalsum),   // the car's total spending
             (Number, mysumper))      // per cent of owners whose spending is below the car's
};

}  // namespace app
