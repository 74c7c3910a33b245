#pragma once

#include "app/model/RoleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The card of one driver group (no id); its owner comes as one member record.
class DriverGroupViewVO : public ValueObject {
 public:
  SORVANI_VO(DriverGroupViewVO,
             (Text, name),
             (Text, description),   // the card renders its markup
             (Text, icon),
             (Int, dateline),       // creation time, epoch seconds
             (Int, membernum),
             (Int, commoncredits),
             (Int, posts),
             (Int, ranking),
             (Object<RoleVO>, moderators),  // the group owner
             (Int, isapply))        // 0 until the member has joined
};

}  // namespace app
