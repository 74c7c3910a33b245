#pragma once

#include "app/model/app/AwardInfoVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The referral campaign's introduction. Its id is absent.
class FriendMeetIntroVO : public ValueObject {
 public:
  SORVANI_VO(FriendMeetIntroVO,
             (Int, activity_endtime),   // end of the campaign, epoch seconds
             (Text, activity_con),      // the rules, "#####", then the participation agreement
             (ListOf<AwardInfoVO>, old_car),   // rewards of the recommending owner
             (ListOf<AwardInfoVO>, pre_car))   // rewards of the prospective buyer

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
