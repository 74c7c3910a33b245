#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of maintenance and test-drive bookings.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class BespeakEvent : public GameEvent {
 public:
  static constexpr std::string_view MY_BOOK_SERVICE = "MY_BOOK_SERVICE";
  static constexpr std::string_view BOOK_SERVICE_EVENT = "BOOK_SERVICE_EVENT";
  static constexpr std::string_view MY_DRIVE_SERVICE = "MY_DRIVE_SERVICE";
  static constexpr std::string_view CAR_DRIVE_SERVICE = "CAR_DRIVE_SERVICE";

  explicit BespeakEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "BespeakEvent"; }
};

}  // namespace app
