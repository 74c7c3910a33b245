#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// The campaign screen's mediator: when the screen leaves the stage, the next show
// starts on the introduction.
class RidersPrivilegeTabScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "RidersPrivilegeTabScreenMediator"; }
};

}  // namespace app
