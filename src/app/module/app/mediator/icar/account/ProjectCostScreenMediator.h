#pragma once

#include <string>

#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The statutory fee form's mediator: its save sends CAR_RULE_EVENT.
class ProjectCostScreenMediator : public CostFormMediator {
 public:
  ProjectCostScreenMediator() : CostFormMediator(CarEvent::CAR_RULE_EVENT) {}

  std::string className() const override { return "ProjectCostScreenMediator"; }
};

}  // namespace app
