#pragma once

#include "app/model/RoleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The people of one driver group, in reply order (no id).
class DriverGroupMemberVO : public ValueObject {
 public:
  SORVANI_VO(DriverGroupMemberVO,
             (ListOf<RoleVO>, admin),
             (ListOf<RoleVO>, member))
};

}  // namespace app
