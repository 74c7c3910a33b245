#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// The last refuelling of a car, shown above the fuel entry form. Its id is absent.
class CarLastOilVO : public ValueObject {
 public:
  SORVANI_VO(CarLastOilVO,
             (Text, mileage),      // kilometres, as the server sends it
             (Int, updatetime),    // epoch seconds
             (Text, memo))         // HTML note from the server

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
