#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the membership card.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class KCardEvent : public GameEvent {
 public:
  static constexpr std::string_view ABOUT_EVENT = "ABOUT_EVENT";
  static constexpr std::string_view INDEX_EVENT = "INDEX_EVENT";
  static constexpr std::string_view NEW_APPLY_EVENT = "NEW_APPLY_EVENT";
  static constexpr std::string_view PHONEMSG_EVENT = "PHONEMSG_EVENT";
  static constexpr std::string_view ACTIVE_EVENT = "ACTIVE_EVENT";
  static constexpr std::string_view OLD_APPLY_EVENT = "OLD_APPLY_EVENT";
  static constexpr std::string_view CREATE_CARD_EVENT = "CREATE_CARD_EVENT";

  explicit KCardEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "KCardEvent"; }
};

}  // namespace app
