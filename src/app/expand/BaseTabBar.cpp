/*
 * Labels each tab from its item, so {label: "Home"} gives "Home"; a null item sets an empty label,
 * replacing any earlier one.
 */
#include "app/expand/BaseTabBar.h"

namespace app {

void BaseTabBar::setUpTab(platform::controls::Button& tab, const platform::runtime::Value& item) {
  if (item.isNullish())
    tab.setLabel("");
  else if (item.isObject() && item.has("label"))
    tab.setLabel(item.get("label").toString());
  else
    tab.setLabel(item.toString());
  if (item.isObject()) copyDefaultTabFields(tab, item);
}

}  // namespace app
