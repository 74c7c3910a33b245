/*
 * Sizes a pop-up to the stage less its margins and centres it in that space, on whole pixels.
 */
#include "platform/controls/VerticalCenteredPopUpContentManager.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Control.h"

namespace platform::controls {

void VerticalCenteredPopUpContentManager::layoutPopUp(display::DisplayObject& popUp, double stageWidth,
                                                      double stageHeight) {
  const double maxWidth = std::max(0.0, stageWidth - marginLeft - marginRight);
  const double maxHeight = std::max(0.0, stageHeight - marginTop - marginBottom);
  if (auto* control = dynamic_cast<Control*>(&popUp)) {
    control->setWidth(maxWidth);
    control->setMaxHeight(maxHeight);
    // Validated before its size is read below. With a stage 480 high, margins of 20 and a pop-up
    // 200 high, y is 20 + (440 - 200) / 2 = 140.
    control->validate();
  }
  const double x = marginLeft + (maxWidth - std::min(popUp.width(), maxWidth)) / 2;
  const double y = marginTop + (maxHeight - std::min(popUp.height(), maxHeight)) / 2;
  popUp.setPosition(std::round(x), std::round(y));
}

}  // namespace platform::controls
