#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The purchase form's mediator: its save sends CAR_BUY_EVENT.
class BuyCostScreenMediator : public CostFormMediator {
 public:
  BuyCostScreenMediator() : CostFormMediator(CarEvent::CAR_BUY_EVENT) {}

  std::string className() const override { return "BuyCostScreenMediator"; }
};

}  // namespace app
