/*
 * Turns Button into a one-way toggle: a trigger on a selected radio changes nothing.
 */
#include "platform/controls/Radio.h"

namespace platform::controls {

Radio::Radio() {
  setIsToggle(true);
  setHorizontalAlign(HorizontalAlign::Left);
  setIconPosition(IconPosition::Left);
}

void Radio::toggleOnTrigger() {
  if (!isSelected()) setIsSelected(true);
}

}  // namespace platform::controls
