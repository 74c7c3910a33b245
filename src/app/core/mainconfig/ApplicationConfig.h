#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The application tab's wiring, installed by its top screen on its first show:
// its constructor registers the application screens with the main UI;
// configure() maps their views and commands.
class ApplicationConfig : public GameConfig {
 public:
  ApplicationConfig();
  std::string className() const override { return "ApplicationConfig"; }

 protected:
  void mediators() override;
  void commands() override;
};

}  // namespace app
