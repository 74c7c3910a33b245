#pragma once

#include <string>

#include "platform/controls/Control.h"

namespace app {

// The base of the app's composite controls that are not screens (the main UI,
// the first-start guide, the panels): a kit control with a hook for committing
// new data, run when the "data" flag is invalid, and one for clearing when the
// control takes itself off its parent without disposal.
class BaseControl : public platform::controls::Control {
 public:
  // Takes the control off its parent; without disposal, once initialised, then runs clearUI().
  void removeFromParent(bool dispose = false) override;

  std::string className() const override { return "BaseControl"; }

 protected:
  virtual void commitData() {}
  virtual void clearUI() {}
  void draw() override;
};

}  // namespace app
