#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One post of a thread's page.
class CommunityThemePostVO : public ValueObject {
 public:
  SORVANI_VO(CommunityThemePostVO,
             (Int, item),          // floor number of the post in the thread
             (Text, author),
             (Int, authorid),
             (Text, carname),      // the author's car
             (Text, authorimg),    // path or full address of the author's picture
             (Text, subject),
             (Text, message),      // the body: text with picture markup and emoticon codes
             (Int, dateline),      // epoch seconds
             (Text, pic))

  std::int32_t id() const { return authorid; }
};

}  // namespace app
