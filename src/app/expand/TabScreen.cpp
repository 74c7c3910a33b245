/*
 * Takes the viewport's size once, at construction, without its fractions: 640.5 becomes 640.
 */
#include "app/expand/TabScreen.h"

#include "app/core/Data.h"

namespace app {

TabScreen::TabScreen() : TabTopScreen(true) {
  const auto& screenData = Data::getInstance().screenData;
  _screenData = &screenData;
  _screen_width = int(screenData.viewPort().width);
  _screen_height = int(screenData.viewPort().height);
}

}  // namespace app
