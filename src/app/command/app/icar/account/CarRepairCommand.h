#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 维修 entry of the current car.
class CarRepairCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_REPAIR;

  std::string className() const override { return "CarRepairCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
