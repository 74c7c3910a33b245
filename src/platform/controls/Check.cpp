/*
 * Makes a button a toggle, with content and icon left.
 */
#include "platform/controls/Check.h"

namespace platform::controls {

Check::Check() {
  setIsToggle(true);
  setHorizontalAlign(HorizontalAlign::Left);
  setIconPosition(IconPosition::Left);
}

}  // namespace platform::controls
