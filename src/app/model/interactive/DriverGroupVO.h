#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One driver group of a list (the hot groups, the member's own groups).
class DriverGroupVO : public ValueObject {
 public:
  SORVANI_VO(DriverGroupVO,
             (Int, fid),            // group id; its threads are listed by it as a board's are
             (Text, name),
             (Text, description),
             (Text, icon),          // path on the club server or full address
             (Int, membernum))

  std::int32_t id() const { return fid; }
};

}  // namespace app
