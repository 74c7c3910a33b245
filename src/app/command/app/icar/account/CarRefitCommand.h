#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 改装 entry of the current car.
class CarRefitCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_REFIT;

  std::string className() const override { return "CarRefitCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
