#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the general lookups.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class GeneralEvent : public GameEvent {
 public:
  static constexpr std::string_view DISTRICT_EVENT = "DISTRICT_EVENT";
  static constexpr std::string_view BRANDS_EVENT = "BRANDS_EVENT";
  static constexpr std::string_view SERIES_EVENT = "SERIES_EVENT";
  static constexpr std::string_view CAR_MODELS_EVENT = "CAR_MODELS_EVENT";
  static constexpr std::string_view VERIFICATION_EVENT = "VERIFICATION_EVENT";
  static constexpr std::string_view HOTLINE_EVENT = "HOTLINE_EVENT";
  static constexpr std::string_view KSTATIC_EVENT = "KSTATIC_EVENT";
  static constexpr std::string_view GETTRYDEALER_EVENT = "GETTRYDEALER_EVENT";
  static constexpr std::string_view SERVICE_STATION_EVENT = "SERVICE_STATION_EVENT";
  static constexpr std::string_view APPADV_EVENT = "APPADV_EVENT";
  static constexpr std::string_view PDLJOIN_EVENT = "PDLJOIN_EVENT";
  static constexpr std::string_view SEARCH_DEALER_EVENT = "SEARCH_DEALER_EVENT";
  static constexpr std::string_view SEARCH_SERVICE_STATION_EVENT = "SEARCH_SERVICE_STATION_EVENT";
  static constexpr std::string_view ILLEGAL_EVENT = "ILLEGAL_EVENT";

  explicit GeneralEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "GeneralEvent"; }
};

}  // namespace app
