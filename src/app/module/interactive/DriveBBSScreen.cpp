/*
 * Fills the frame's tab table with three entries, each pairing a language text with a screen id
 * and the class to make for it, and tells the frame which entry to select.
 */
#include "app/module/interactive/DriveBBSScreen.h"

#include "app/enum/ScreenName.h"
#include "app/module/interactive/DriveBBSHotScreen.h"
#include "app/module/interactive/DriverForumScreen.h"
#include "app/module/interactive/HotClassScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"

namespace app {

DriveBBSScreen::DriveBBSScreen() {
  auto& assets = AssetsManager::getInstance();
  // Made on their first selection and kept: the board picker here is the forum's own, not the groups'.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage("10000055"), std::string(ScreenName::INTERACTIVE_DRIVERBBS_HOT_SCREEN),
                      ScreenClass::of<DriveBBSHotScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000056"), std::string(ScreenName::DRIVERBBS_FORUM_SCREEN),
                      ScreenClass::of<DriverForumScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000057"), std::string(ScreenName::HOT_CLASS_SCREEN),
                      ScreenClass::of<HotClassScreen>(), false),
  };
}

// Read from the shared hand-off record on each call, so the last writer of backIndex1 decides the
// tab; it counts in screenVector's order, so 1 means the DriverForumScreen entry.
int DriveBBSScreen::tabToSelect() const { return InteractiveModelLocator::getInstance().interactiveVO->backIndex1; }

}  // namespace app
