#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/ItemCostMediator.h"

namespace app {

// The decoration form's mediator: its save sends CAR_DECORATION_EVENT.
class DecorateCostScreenMediator : public ItemCostMediator {
 public:
  DecorateCostScreenMediator() : ItemCostMediator(CarEvent::CAR_DECORATION_EVENT) {}

  std::string className() const override { return "DecorateCostScreenMediator"; }
};

}  // namespace app
