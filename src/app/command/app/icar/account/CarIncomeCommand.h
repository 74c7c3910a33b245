#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 车辆收入 entry of the current car.
class CarIncomeCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_INCOME;

  std::string className() const override { return "CarIncomeCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
