#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// The interactive tab's mediator; the frame sends nothing, so it only gives the
// screen the usual mediator life (bindings end when the screen leaves).
class InteractiveScreenMediator : public BaseMediator {
 public:
  std::string className() const override { return "InteractiveScreenMediator"; }
};

}  // namespace app
