#pragma once

#include <cstdint>

#include "app/model/interactive/CommunityForumSecThdVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One board of the forum (or one driver group of a group category) with its sub-boards.
// A reply that leaves `thd` out or sends it as null leaves the empty list.
class CommunityForumSecVO : public ValueObject {
 public:
  SORVANI_VO(CommunityForumSecVO,
             (Text, name),
             (Int, fid),       // board or group id
             (Int, threads),   // number of threads
             (ListOf<CommunityForumSecThdVO>, thd, makeVoList<CommunityForumSecThdVO>()))

  std::int32_t id() const { return fid; }
};

}  // namespace app
