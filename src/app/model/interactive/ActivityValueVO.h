#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One sign-up field of a driver activity. Its id is absent.
class ActivityValueVO : public ValueObject {
 public:
  SORVANI_VO(ActivityValueVO,
             (Text, fieldid),   // sent back as `userfield`
             (Text, title))     // the label before its input

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
