#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The start configuration, installed first: it hands the context's event bus to
// MvcEventDispatcher (from then on code outside mediators can start commands)
// and maps the root view Main to its mediator. It maps no command.
class MainConfig : public GameConfig {
 public:
  void configure() override;
  std::string className() const override { return "MainConfig"; }

 protected:
  void mediators() override;
};

}  // namespace app
