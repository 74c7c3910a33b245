#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The garage's car list tab ("MY_CARPORT_CAR_SCREEN"): one row per car of the
// member; a tap on a row makes that car the usual car.
class MyCarPortCarScreen : public TabTopScreen {
 public:
  // The header and the tab strip above the list.
  static constexpr double kRoomAbove = 170;

  MyCarPortCarScreen();

  std::string className() const override { return "MyCarPortCarScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
