#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/ItemCostMediator.h"

namespace app {

// The repair form's mediator: its save sends CAR_REPAIR_EVENT.
class MaintainCostScreenMediator : public ItemCostMediator {
 public:
  MaintainCostScreenMediator() : ItemCostMediator(CarEvent::CAR_REPAIR_EVENT) {}

  std::string className() const override { return "MaintainCostScreenMediator"; }
};

}  // namespace app
