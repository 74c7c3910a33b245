#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The washing form's mediator: its save sends CAR_BEAUTY_EVENT.
class WachCostScreenMedaiator : public CostFormMediator {
 public:
  WachCostScreenMedaiator() : CostFormMediator(CarEvent::CAR_BEAUTY_EVENT) {}

  std::string className() const override { return "WachCostScreenMedaiator"; }
};

}  // namespace app
