#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One hot thread category of the forum, or one category of driver activities.
class HotCartVO : public ValueObject {
 public:
  SORVANI_VO(HotCartVO,
             (Int, tid),    // category id
             (Text, name),
             (Text, img))   // path or address of the category icon

  std::int32_t id() const { return tid; }
};

}  // namespace app
