#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the member's friends.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class FriendEvent : public GameEvent {
 public:
  static constexpr std::string_view MY_FRIEND_LIST = "MY_FRIEND_LIST";
  static constexpr std::string_view DELETE_FRIEND = "DELETE_FRIEND";

  explicit FriendEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "FriendEvent"; }
};

}  // namespace app
