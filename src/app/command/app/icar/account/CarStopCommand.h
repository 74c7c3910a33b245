#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 停车 entry of the current car.
class CarStopCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_STOP;

  std::string className() const override { return "CarStopCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
