#pragma once

#include "platform/controls/LinearLayout.h"

namespace platform::controls {

// Rows from top to bottom: the layout of lists (stretched rows, virtual) and
// of stacked scroll containers.
class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(false) {}
  std::string className() const override { return "VerticalLayout"; }
};

}  // namespace platform::controls
