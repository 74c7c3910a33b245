/*
 * Gives the screen a single list whose rows come from a renderer factory, added before the base
 * class initializes, and refits its height after each base layout.
 */
#include "app/module/interactive/ActiveSortScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/HotClassListItemRenderer.h"

namespace app {

ActiveSortScreen::ActiveSortScreen() = default;

ActiveSortScreen::~ActiveSortScreen() = default;

void ActiveSortScreen::initialize() {
  addList(nullptr, [] { return std::make_shared<HotClassListItemRenderer>(); });
  TabScreen::initialize();
}

void ActiveSortScreen::draw() {
  TabScreen::draw();
  if (_list) _list->setHeight(hotClassHeight());
}

}  // namespace app
