#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the points account.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class AccountEvent : public GameEvent {
 public:
  static constexpr std::string_view MY_ACCOUNT_EVENT = "MY_ACCOUNT_EVENT";
  static constexpr std::string_view LOG_ACCOUNT_EVENT = "LOG_ACCOUNT_EVENT";

  explicit AccountEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "AccountEvent"; }
};

}  // namespace app
