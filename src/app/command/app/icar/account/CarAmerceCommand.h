#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 罚款 entry of the current car.
class CarAmerceCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_AMERCE;

  std::string className() const override { return "CarAmerceCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
