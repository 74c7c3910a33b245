#pragma once

#include "platform/controls/Button.h"

namespace platform::controls {

// A check box: a toggle whose icons show its state, with the label beside
// them. Its own exact class, so the theme's button looks do not reach it.
class Check : public Button {
 public:
  Check();
  std::string className() const override { return "Check"; }
};

}  // namespace platform::controls
