#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 规定费用 entry of the current car.
class CarRuleCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_RULE;

  std::string className() const override { return "CarRuleCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
