#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of consignee addresses and orders.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class FlowEvent : public GameEvent {
 public:
  static constexpr std::string_view CONSIGNEE_EVENT = "CONSIGNEE_EVENT";
  static constexpr std::string_view HISTORYORDER_EVENT = "HISTORYORDER_EVENT";
  static constexpr std::string_view ADD_CONSIGNEE_EVENT = "ADD_CONSIGNEE_EVENT";
  static constexpr std::string_view SET_CONSIGNEE_EVENT = "SET_CONSIGNEE_EVENT";
  static constexpr std::string_view EDIT_CONSIGNEE_EVENT = "EDIT_CONSIGNEE_EVENT";
  static constexpr std::string_view DEL_CONSIGNEE_EVENT = "DEL_CONSIGNEE_EVENT";
  static constexpr std::string_view ADD_ORDER_EVENT = "ADD_ORDER_EVENT";

  explicit FlowEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "FlowEvent"; }
};

}  // namespace app
