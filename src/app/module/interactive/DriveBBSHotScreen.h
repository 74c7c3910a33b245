#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The forum's hot posts page ("INTERACTIVE_DRIVERBBS_HOT_SCREEN"): one list,
// not paged, of hot post rows, filling the room under the header, both tab
// rows and the bottom bar. Its mediator fills it and handles the taps.
class DriveBBSHotScreen : public TabScreen {
 public:
  DriveBBSHotScreen();
  ~DriveBBSHotScreen() override;

  std::string className() const override { return "DriveBBSHotScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
