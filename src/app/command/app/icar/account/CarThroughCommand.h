#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 通行 entry of the current car.
class CarThroughCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_THROUGH;

  std::string className() const override { return "CarThroughCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
