#pragma once

#include <string>

#include "app/module/interactive/InteractiveTabFrame.h"

namespace app {

// The driver activities' frame ("INTERACTIVE_DRIVERACTIVE_SCREEN"): one tab, the
// latest activities, selected each time the frame comes on screen.
class DriverActiveScreen : public InteractiveTabFrame {
 public:
  DriverActiveScreen();

  std::string className() const override { return "DriverActiveScreen"; }

 protected:
  int tabToSelect() const override { return 0; }
};

}  // namespace app
