#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The hot groups page ("DRIVER_GROUP_HOT_SCREEN"), the first tab of the driver
// groups' frame: one list of group rows, not paged, filling the room under the
// header, both tab rows and the bottom bar. Its mediator fills it and handles the taps.
class DriverGroupHotScreen : public TabScreen {
 public:
  DriverGroupHotScreen();
  ~DriverGroupHotScreen() override;

  std::string className() const override { return "DriverGroupHotScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
