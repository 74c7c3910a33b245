#pragma once

#include <string>
#include <string_view>

#include "app/command/app/icar/account/CostSaveCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// Saves one 洗车美容 entry of the current car.
class CarBeautyCommand : public CostSaveCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_BEAUTY;

  std::string className() const override { return "CarBeautyCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
