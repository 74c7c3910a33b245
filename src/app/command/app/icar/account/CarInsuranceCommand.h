#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 保险 entry of the current car.
class CarInsuranceCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_INSURANCE;

  std::string className() const override { return "CarInsuranceCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
