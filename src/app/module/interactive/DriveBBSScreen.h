#pragma once

#include <string>

#include "app/module/interactive/InteractiveTabFrame.h"

namespace app {

// The forum's frame ("INTERACTIVE_DRIVERBBS_SCREEN"): hot posts, boards and hot
// categories; each time it comes on screen it selects the inner tab of the
// hand-off record (backIndex1).
class DriveBBSScreen : public InteractiveTabFrame {
 public:
  DriveBBSScreen();

  std::string className() const override { return "DriveBBSScreen"; }

 protected:
  int tabToSelect() const override;
};

}  // namespace app
