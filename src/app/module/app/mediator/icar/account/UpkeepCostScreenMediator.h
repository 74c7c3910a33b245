#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/ItemCostMediator.h"

namespace app {

// The upkeep form's mediator: its save sends CAR_UPKEEP_EVENT.
class UpkeepCostScreenMediator : public ItemCostMediator {
 public:
  UpkeepCostScreenMediator() : ItemCostMediator(CarEvent::CAR_UPKEEP_EVENT) {}

  std::string className() const override { return "UpkeepCostScreenMediator"; }
};

}  // namespace app
