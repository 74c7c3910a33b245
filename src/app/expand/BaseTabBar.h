#pragma once

#include <string>

#include "platform/controls/TabBar.h"

namespace app {

// The tab bar of the main UI's bottom bar: the kit's tab bar, whose tabs take
// their item's "label" (or the item's text form; empty for a null item) and its
// DEFAULT_TAB_FIELDS, and whose own enabled state never reaches its tabs (only
// an item's isEnabled disables a tab).
class BaseTabBar : public platform::controls::TabBar {
 public:
  std::string className() const override { return "BaseTabBar"; }
};

}  // namespace app
