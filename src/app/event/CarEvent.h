#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of my car and cost book.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class CarEvent : public GameEvent {
 public:
  static constexpr std::string_view REPORTEDIT_EVENT = "REPORTEDIT_EVENT";
  static constexpr std::string_view LISTS_EVENT = "LISTS_EVENT";
  static constexpr std::string_view ADD_EVENT = "ADD_EVENT";
  static constexpr std::string_view FEE_EVENT = "FEE_EVENT";
  static constexpr std::string_view CAR_BEAUTY_EVENT = "CAR_BEAUTY_EVENT";
  static constexpr std::string_view CAR_UPKEEP_EVENT = "CAR_UPKEEP_EVENT";
  static constexpr std::string_view CAR_DECORATION_EVENT = "CAR_DECORATION_EVENT";
  static constexpr std::string_view CAR_BUY_EVENT = "CAR_BUY_EVENT";
  static constexpr std::string_view CAR_RULE_EVENT = "CAR_RULE_EVENT";
  static constexpr std::string_view CAR_FEELIST_EVENT = "CAR_FEELIST_EVENT";
  static constexpr std::string_view CAR_STOP_EVENT = "CAR_STOP_EVENT";
  static constexpr std::string_view CAR_INCOME_EVENT = "CAR_INCOME_EVENT";
  static constexpr std::string_view CAR_THROUGH_EVENT = "CAR_THROUGH_EVENT";
  static constexpr std::string_view CAR_AMERCE_EVENT = "CAR_AMERCE_EVENT";
  static constexpr std::string_view CAR_REFIT_EVENT = "CAR_REFIT_EVENT";
  static constexpr std::string_view CAR_REPAIR_EVENT = "CAR_REPAIR_EVENT";
  static constexpr std::string_view SET_EVENT = "SET_EVENT";
  static constexpr std::string_view REPAIR_EVENT = "REPAIR_EVENT";
  static constexpr std::string_view OIL_EVENT = "OIL_EVENT";
  static constexpr std::string_view LAST_OIL_EVENT = "LAST_OIL_EVENT";
  static constexpr std::string_view CAR_INSURANCE_EVENT = "CAR_INSURANCE_EVENT";
  static constexpr std::string_view CAR_SERVICE_EVENT = "CAR_SERVICE_EVENT";
  static constexpr std::string_view DEL_FEELIST_EVENT = "DEL_FEELIST_EVENT";
  static constexpr std::string_view CAR_INFO_EVENT = "CAR_INFO_EVENT";

  explicit CarEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "CarEvent"; }
};

}  // namespace app
