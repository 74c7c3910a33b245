#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/ItemCostMediator.h"

namespace app {

// The insurance form's mediator: its save sends CAR_INSURANCE_EVENT.
class InsuranceCostScreenMediator : public ItemCostMediator {
 public:
  InsuranceCostScreenMediator() : ItemCostMediator(CarEvent::CAR_INSURANCE_EVENT) {}

  std::string className() const override { return "InsuranceCostScreenMediator"; }
};

}  // namespace app
