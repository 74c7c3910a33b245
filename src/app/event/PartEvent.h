#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the part search.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class PartEvent : public GameEvent {
 public:
  static constexpr std::string_view PART_SEARCH_EVENT = "PART_SEARCH_EVENT";

  explicit PartEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "PartEvent"; }
};

}  // namespace app
