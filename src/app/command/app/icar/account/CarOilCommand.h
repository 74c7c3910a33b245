#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 加油 entry of the current car.
class CarOilCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_OIL;

  std::string className() const override { return "CarOilCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
