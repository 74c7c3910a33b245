#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The fines form's mediator: its save sends CAR_AMERCE_EVENT.
class BreakCostScreenMediator : public CostFormMediator {
 public:
  BreakCostScreenMediator() : CostFormMediator(CarEvent::CAR_AMERCE_EVENT) {}

  std::string className() const override { return "BreakCostScreenMediator"; }
};

}  // namespace app
