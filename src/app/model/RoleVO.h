#pragma once

#include "app/utils/BaseData.h"

namespace app {

// The logged-in member (no id). Replies carry the pass key as `passkey`, which names
// no field here (names are compared case-sensitively), so `passKey` stays absent and
// the session's pass key lives in the data store.
class RoleVO : public BaseData {
 public:
  SORVANI_VO_EXTENDS(RoleVO, BaseData,
                     (Int, uid),          // member id; the author id of the member's own posts
                     (Text, passKey),
                     (Text, username),    // shown in the greeting of the member's own tab
                     (Text, gender),
                     (Text, birthday),
                     (Text, birthdist),   // place of birth
                     (Text, residedist),  // place of residence
                     (Text, userimg),     // path of the member's picture
                     (Text, mobile),      // bound mobile number; empty or absent when none
                     (Text, carvin))      // VIN handed to the companion dashboard app
};

}  // namespace app
