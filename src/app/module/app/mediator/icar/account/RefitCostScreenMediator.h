#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/ItemCostMediator.h"

namespace app {

// The refit form's mediator: its save sends CAR_REFIT_EVENT.
class RefitCostScreenMediator : public ItemCostMediator {
 public:
  RefitCostScreenMediator() : ItemCostMediator(CarEvent::CAR_REFIT_EVENT) {}

  std::string className() const override { return "RefitCostScreenMediator"; }
};

}  // namespace app
