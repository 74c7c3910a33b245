/*
 * Defines the two tabs of the groups' frame, the data handed to their pages and the tab to select.
 * The order of screenVector matters, because tabToSelect returns a position in it.
 */
#include "app/module/interactive/DriverGroupScreen.h"

#include "app/enum/ScreenName.h"
#include "app/module/interactive/DriverForumScreen.h"
#include "app/module/interactive/DriverGroupHotScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"

namespace app {

DriverGroupScreen::DriverGroupScreen() {
  auto& assets = AssetsManager::getInstance();
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage("10000065"), std::string(ScreenName::DRIVER_GROUP_HOT_SCREEN),
                      ScreenClass::of<DriverGroupHotScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000069"), std::string(ScreenName::DRIVERBBS_FORUM_SCREEN),
                      ScreenClass::of<DriverForumScreen>(), false),
  };
}

int DriverGroupScreen::tabToSelect() const {
  const int index = InteractiveModelLocator::getInstance().interactiveVO->backIndex1;
  // The record's index can exceed this frame's last tab, which is 1: 1 stays 1, while 2 falls back
  // to 0.
  return index > 1 ? 0 : index;
}

platform::runtime::Value DriverGroupScreen::pageData() const {
  return Value::object({{"status", Value(kGroupStatus)}});
}

}  // namespace app
