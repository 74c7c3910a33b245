#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The forum's hot posts page.
class DriveBBSHotScreen : public TabScreen {
 public:
  DriveBBSHotScreen();
  ~DriveBBSHotScreen() override;

  std::string className() const override { return "DriveBBSHotScreen"; }
};

}  // namespace app
