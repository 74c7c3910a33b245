#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The toll form's mediator: its save sends CAR_THROUGH_EVENT.
class CrossCostScreenMediator : public CostFormMediator {
 public:
  CrossCostScreenMediator() : CostFormMediator(CarEvent::CAR_THROUGH_EVENT) {}

  std::string className() const override { return "CrossCostScreenMediator"; }
};

}  // namespace app
