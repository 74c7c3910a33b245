#pragma once

#include <string>

#include "platform/controls/TabBar.h"

namespace app {

// The tab bar of the main UI's bottom bar. A tab's label is its item's "label",
// or the item's text form when it has none (empty for a null item); then the
// item's DEFAULT_TAB_FIELDS are copied onto the tab. The bar's own enabled
// state never reaches its tabs: only an item's isEnabled disables a tab.
class BaseTabBar : public platform::controls::TabBar {
 public:
  std::string className() const override { return "BaseTabBar"; }

 protected:
  void setUpTab(platform::controls::Button& tab, const platform::runtime::Value& item) override;
};

}  // namespace app
