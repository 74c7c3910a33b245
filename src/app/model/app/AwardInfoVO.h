#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One reward line of the referral campaign.
class AwardInfoVO : public ValueObject {
 public:
  SORVANI_VO(AwardInfoVO,
             (Text, name),
             (Text, value))
};

}  // namespace app
