#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One entry of a car's cost book.
class FeeListVO : public ValueObject {
 public:
  SORVANI_VO(FeeListVO,
             (Int, fid),          // the entry's id on the server
             (Number, total),     // amount
             (Int, dateline),     // when it was added, epoch seconds
             (Text, type))        // the cost type as the server names it

  std::int32_t id() const { return fid; }
};

}  // namespace app
