#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// A verification picture and its expected answer.
class VerificationVO : public ValueObject {
 public:
  SORVANI_VO(VerificationVO,
             (Text, code),  // the expected answer
             (Text, img))   // the picture's path
};

}  // namespace app
