#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One friend of the member.
class FriendVO : public ValueObject {
 public:
  SORVANI_VO(FriendVO,
             (Int, fuid),         // the friend's user id; also the id
             (Text, fusername),
             (Text, recentnote),  // the friend's latest note
             (Text, userimg))     // path or address of the friend's picture

  std::int32_t id() const { return fuid; }
};

}  // namespace app
