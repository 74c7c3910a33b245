#pragma once

#include "app/model/interactive/ActivityValueVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One driver activity. Its id is absent: activity lists are never indexed.
class DriverActivityVO : public ValueObject {
 public:
  SORVANI_VO(DriverActivityVO,
             (Int, tid),            // activity id, sent with a sign-up
             (Text, subject),
             (Int, applynumber),    // members signed up
             (Text, place),
             (Int, dateline),       // epoch seconds
             (Text, message),
             (Text, img),           // picture path or full address
             (Text, type),          // shown as it comes
             (Int, isapply),        // 1 when the member has signed up
             (ListOf<ActivityValueVO>, ufield))  // the sign-up fields in display order; may be missing

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app
