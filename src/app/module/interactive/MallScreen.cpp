/*
 * Builds the mall's two tabs in the constructor and picks the one to select from the shared
 * record's inner index.
 */
#include "app/module/interactive/MallScreen.h"

#include "app/enum/ScreenName.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallHotCommodityScreen.h"
#include "app/module/interactive/MallSortScreen.h"
#include "app/themes/AssetsManager.h"

namespace app {

MallScreen::MallScreen() {
  auto& assets = AssetsManager::getInstance();
  // The order has to match kHotTab = 0 and kCategoryTab = 1.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage("10000074"), std::string(ScreenName::MALL_HOT_COMMODITY_SCREEN),
                      ScreenClass::of<MallHotCommodityScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000075"), std::string(ScreenName::MALL_SORT_SCREEN),
                      ScreenClass::of<MallSortScreen>(), false),
  };
}

int MallScreen::tabToSelect() const {
  const int index = InteractiveModelLocator::getInstance().interactiveVO->backIndex1;
  // An index of 2 or -1 gives 0, so the result stays within the two tabs above.
  return index == kCategoryTab ? kCategoryTab : kHotTab;
}

}  // namespace app
