#pragma once

#include <cstdint>

#include "app/model/interactive/CommunityThemePostVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One part of a thread's detail reply: the first record carries the thread's header,
// the second only the posts of the requested page.
class CommunityThemeVO : public ValueObject {
 public:
  SORVANI_VO(CommunityThemeVO,
             (Text, subject),
             (Int, views),
             (Int, replies),
             (Int, highlight),
             (Int, digest),        // 1 marks a digest thread
             (Int, rate),
             (Int, attachment),
             (Text, name),         // name of the thread's board
             (Int, fid),           // id of the thread's board
             (ListOf<CommunityThemePostVO>, post))

  std::int32_t id() const { return fid; }
};

}  // namespace app
