#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// The cost book's overview of one car: the total of each of the thirteen categories.
class FeeSimpleVO : public ValueObject {
 public:
  SORVANI_VO(FeeSimpleVO,
             (Number, oil),
             (Number, beauty),
             (Number, insurance),
             (Number, buy),
             (Number, decoration),
             (Number, repair),
             (Number, stop),
             (Number, rule),
             (Number, refit),
             (Number, amercement),
             (Number, through),
             (Number, income),
             (Number, maintian))   // repair and maintenance, spelled as the server does
};

}  // namespace app
