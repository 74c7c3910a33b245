#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// The record of one forum board. Its id is absent.
class CommunityThemeDetailVO : public ValueObject {
 public:
  SORVANI_VO(CommunityThemeDetailVO,
             (Int, fid),
             (Text, name),
             (Text, description),
             (Text, icon),
             (Int, dateline),
             (Int, membernum),
             (Int, commoncredits),
             (Int, posts),
             (Int, ranking))

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
