#include "app/module/interactive/DriverActiveScreen.h"

#include "app/enum/ScreenName.h"
#include "app/themes/AssetsManager.h"

namespace app {

DriverActiveScreen::DriverActiveScreen() {
  // The latest activities come with the activities themselves; until then the tab has no page and shows nothing.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(AssetsManager::getInstance().getLanguage("10000072"),
                      std::string(ScreenName::DRIVER_ACTIVITY_LATEST_SCREEN), noPage(), false),
  };
  pagelessTabs = {std::string(ScreenName::DRIVER_ACTIVITY_LATEST_SCREEN)};
}

}  // namespace app
