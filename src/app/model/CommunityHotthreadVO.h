#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One thread of a short list: the forum's hot threads and the member's favourites.
// Its id is absent.
class CommunityHotthreadVO : public ValueObject {
 public:
  SORVANI_VO(CommunityHotthreadVO,
             (Int, tid),        // thread id; opens the thread
             (Int, favid),      // favourite record id
             (Text, subject),
             (Text, tags),
             (Text, author),
             (Int, replies),
             (Text, tname),     // name of the thread's category, the title when opened
             (Int, fid),        // board id
             (Text, pic))       // path of the thread's picture

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
