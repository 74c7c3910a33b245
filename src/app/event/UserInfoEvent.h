#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of login, logout, the session check, registration, passwords and mobile binding.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class UserInfoEvent : public GameEvent {
 public:
  static constexpr std::string_view LOGIN_EVENT = "LOGIN_EVENT";
  static constexpr std::string_view LOGOUT_EVENT = "LOGOUT_EVENT";
  static constexpr std::string_view REGISTE_EVENT = "REGISTE_EVENT";
  static constexpr std::string_view EDITPWD_EVENT = "EDITPWD_EVENT";
  static constexpr std::string_view CHACKING_EVENT = "CHACKING_EVENT";
  static constexpr std::string_view FINDPWD_EVENT = "FINDPWD_EVENT";
  static constexpr std::string_view RESETPWD_EVENT = "RESETPWD_EVENT";
  static constexpr std::string_view MOBILEMSG_EVENT = "MOBILEMSG_EVENT";
  static constexpr std::string_view NEWCAR_EVENT = "NEWCAR_EVENT";
  static constexpr std::string_view BINDMOBILE_EVENT = "BINDMOBILE_EVENT";

  explicit UserInfoEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "UserInfoEvent"; }
};

}  // namespace app
