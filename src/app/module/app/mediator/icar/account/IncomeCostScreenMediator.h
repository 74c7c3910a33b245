#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The income form's mediator: its save sends CAR_INCOME_EVENT.
class IncomeCostScreenMediator : public CostFormMediator {
 public:
  IncomeCostScreenMediator() : CostFormMediator(CarEvent::CAR_INCOME_EVENT) {}

  std::string className() const override { return "IncomeCostScreenMediator"; }
};

}  // namespace app
