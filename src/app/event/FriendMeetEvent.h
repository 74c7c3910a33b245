#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the referral campaign.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class FriendMeetEvent : public GameEvent {
 public:
  static constexpr std::string_view FRIENDMEET_INTRO = "FRIENDMEET_INTRO";
  static constexpr std::string_view APPLY_EVENT = "APPLY_EVENT";
  static constexpr std::string_view AGAIN_EVENT = "AGAIN_EVENT";

  explicit FriendMeetEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "FriendMeetEvent"; }
};

}  // namespace app
