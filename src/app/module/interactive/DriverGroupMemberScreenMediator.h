#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// The members page's mediator: at each arrival it binds the group's people to
// the page and asks for the people of the group in the hand-off record.
class DriverGroupMemberScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "DriverGroupMemberScreenMediator"; }
};

}  // namespace app
