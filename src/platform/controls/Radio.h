#pragma once

#include "platform/controls/Button.h"

namespace platform::controls {

// A radio button: a toggle meant for a ToggleGroup, where one of the group is
// selected. A tap selects it and never deselects it, in a group or alone.
class Radio : public Button {
 public:
  Radio();
  std::string className() const override { return "Radio"; }

 protected:
  void toggleOnTrigger() override;
};

}  // namespace platform::controls
