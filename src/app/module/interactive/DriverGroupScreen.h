#pragma once

#include <string>

#include "app/module/interactive/InteractiveTabFrame.h"

namespace app {

// The driver groups' frame ("INTERACTIVE_DRIVERGROUP_SCREEN"): hot groups and
// group categories, both given {status: 3}, which the board picker reads as the
// group-category tree. Each time it comes on screen it selects the record's
// inner tab (backIndex1), or hot groups when that index is the forum's hot
// categories (2).
class DriverGroupScreen : public InteractiveTabFrame {
 public:
  static constexpr int kGroupStatus = 3;

  DriverGroupScreen();

  std::string className() const override { return "DriverGroupScreen"; }

 protected:
  int tabToSelect() const override;
  Value pageData() const override;
};

}  // namespace app
