#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One thread as the server lists it: a board's threads, a group's discussion and the
// post search results.
class CommunityThemeThreadVO : public ValueObject {
 public:
  SORVANI_VO(CommunityThemeThreadVO,
             (Int, tid),           // thread id
             (Text, subject),
             (Int, dateline),      // epoch seconds (not shown)
             (Text, date),         // the time as the server writes it; shown as it comes
             (Text, author),
             (Int, replies),
             (Int, highlight),
             (Int, digest),        // 1 marks a digest thread
             (Int, rate),
             (Int, attachment))

  std::int32_t id() const { return tid; }
};

}  // namespace app
