#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The "my" tab's wiring, installed by the "my" tab's top screen on its first
// show: its constructor registers the further "my" screens with the main UI;
// configure() maps the tab's views to their mediators and the points-account
// commands.
class MyConfig : public GameConfig {
 public:
  MyConfig();
  std::string className() const override { return "MyConfig"; }

 protected:
  void mediators() override;
  void commands() override;
};

}  // namespace app
