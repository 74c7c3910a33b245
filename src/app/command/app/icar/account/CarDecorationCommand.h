#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 装饰 entry of the current car.
class CarDecorationCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_DECORATION;

  std::string className() const override { return "CarDecorationCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
