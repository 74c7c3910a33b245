#pragma once

#include <string>

#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The fuel form's mediator: at each arrival it asks for the current car's last
// refuelling and shows it in the form's hints; its save sends OIL_EVENT.
class OilCostScreenMediator : public CostFormMediator {
 public:
  OilCostScreenMediator();

  void init(platform::display::Event& e) override;
  void setLastOil(const Value& value);

  std::string className() const override { return "OilCostScreenMediator"; }
};

}  // namespace app
