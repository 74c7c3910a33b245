/*
 * Sets up the shared list page with entry rows and no layout of its own.
 */
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"

#include "app/module/app/view/kwiki/WikiListItemRenderer.h"

namespace app {

SplendidWordsScreen::SplendidWordsScreen()
    : WikiListTabPage([] { return std::make_shared<WikiListItemRenderer>(); }, nullptr, kRoomBelow) {}

}  // namespace app
