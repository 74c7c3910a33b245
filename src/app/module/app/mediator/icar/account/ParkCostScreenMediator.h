#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The parking form's mediator: its save sends CAR_STOP_EVENT.
class ParkCostScreenMediator : public CostFormMediator {
 public:
  ParkCostScreenMediator() : CostFormMediator(CarEvent::CAR_STOP_EVENT) {}

  std::string className() const override { return "ParkCostScreenMediator"; }
};

}  // namespace app
