#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One change of the member's points.
class AccountLogSimpleVO : public ValueObject {
 public:
  SORVANI_VO(AccountLogSimpleVO,
             (Int, change_time),  // epoch seconds
             (Int, pay_points),   // K币 of the change
             (Text, order_sn),    // the order it belongs to
             (Text, change_desc))
};

}  // namespace app
