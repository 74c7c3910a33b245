#pragma once

#include "platform/base/Value.h"

namespace app {

// The friends of a "friends/*" reply into GameData.friendVector: the records of
// `myaccount.lists`, null items skipped, an empty list when `lists` is missing or empty.
// A reply without `myaccount` changes nothing.
void storeFriendList(const platform::runtime::Value& reply);

}  // namespace app
