#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the login screen: opens the login panel over it.
class LoginScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "LoginScreenMediator"; }
};

}  // namespace app
