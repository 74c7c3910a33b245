#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The "my" tab's wiring, installed by the "my" tab's top screen on its first
// show: its constructor registers the further "my" screens with the main UI;
// configure() maps the registration, password, SMS, binding, friends, groups,
// favourites and points-account commands and their views.
class MyConfig : public GameConfig {
 public:
  MyConfig();
  std::string className() const override { return "MyConfig"; }
};

}  // namespace app
