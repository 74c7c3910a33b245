#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One emoticon of the static tables; its position in the list (from 1) is its picture number.
class SmileSimpleVO : public ValueObject {
 public:
  SORVANI_VO(SmileSimpleVO,
             (Text, id),
             (Text, code))  // the code typed in a post
};

}  // namespace app
