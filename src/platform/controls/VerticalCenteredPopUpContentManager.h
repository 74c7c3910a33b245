#pragma once

#include "platform/controls/ModalPopUpContentManager.h"

namespace platform::controls {

// Shows the content over a modal overlay, as wide as the stage less the left
// and right margins and centred vertically between the top and bottom
// margins; a content taller than that space is cut to it. The phone pop-up of
// a picker's list.
class VerticalCenteredPopUpContentManager : public ModalPopUpContentManager {
 public:
  VerticalCenteredPopUpContentManager() = default;
  ~VerticalCenteredPopUpContentManager() override { closeQuietly(); }

  double marginTop = 0;
  double marginRight = 0;
  double marginBottom = 0;
  double marginLeft = 0;
  void setMargins(double all) { marginTop = marginRight = marginBottom = marginLeft = all; }

  std::string className() const override { return "VerticalCenteredPopUpContentManager"; }

 protected:
  void layoutPopUp(display::DisplayObject& popUp, double stageWidth, double stageHeight) override;
};

}  // namespace platform::controls
