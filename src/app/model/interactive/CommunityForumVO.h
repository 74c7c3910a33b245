#pragma once

#include "app/model/interactive/CommunityForumSecVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One group of forum boards (or one category of driver groups) of the board picker.
// A reply that leaves `sec` out or sends it as null leaves the empty list. Its id is absent.
class CommunityForumVO : public ValueObject {
 public:
  SORVANI_VO(CommunityForumVO,
             (Text, name),
             (ListOf<CommunityForumSecVO>, sec, makeVoList<CommunityForumSecVO>()))

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
