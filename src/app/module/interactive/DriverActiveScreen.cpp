/*
 * Gives the frame its tab table: a single entry pairing a language text with the latest
 * activities' screen id and the class to make for it.
 */
#include "app/module/interactive/DriverActiveScreen.h"

#include "app/enum/ScreenName.h"
#include "app/module/interactive/ActiveLatestScreen.h"
#include "app/themes/AssetsManager.h"

namespace app {

DriverActiveScreen::DriverActiveScreen() {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(AssetsManager::getInstance().getLanguage("10000072"),
                      std::string(ScreenName::DRIVER_ACTIVITY_LATEST_SCREEN), ScreenClass::of<ActiveLatestScreen>(),
                      false),
  };
}

}  // namespace app
