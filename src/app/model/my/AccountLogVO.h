#pragma once

#include "app/model/my/AccountLogSimpleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The member's points record: the total spent and the changes, in reply order.
class AccountLogVO : public ValueObject {
 public:
  SORVANI_VO(AccountLogVO,
             (Int, money),   // carried, not shown
             (Int, points),  // shown as the amount spent
             (ListOf<AccountLogSimpleVO>, log))
};

}  // namespace app
