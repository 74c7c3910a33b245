#pragma once

#include "platform/controls/LinearLayout.h"

namespace platform::controls {

// Items from left to right, scrolling sideways.
class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(true) {}
  std::string className() const override { return "HorizontalLayout"; }
};

}  // namespace platform::controls
