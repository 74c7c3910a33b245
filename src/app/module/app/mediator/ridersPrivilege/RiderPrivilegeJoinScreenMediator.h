#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// Each arrival of the join tab shows the join form.
class RiderPrivilegeJoinScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "RiderPrivilegeJoinScreenMediator"; }
};

}  // namespace app
