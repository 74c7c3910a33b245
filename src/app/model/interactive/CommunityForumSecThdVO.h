#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One sub-board of a forum board.
class CommunityForumSecThdVO : public ValueObject {
 public:
  SORVANI_VO(CommunityForumSecThdVO,
             (Text, name),
             (Int, fid),       // sub-board id
             (Int, threads))   // number of threads

  std::int32_t id() const { return fid; }
};

}  // namespace app
