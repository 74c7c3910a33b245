/*
 * Fills the tab with one list of car rows and, at each draw, fits the list to the viewport height
 * left under the room kept above it.
 */
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/app/view/icar/MycarListItemRenderer.h"

namespace app {

MyCarPortCarScreen::MyCarPortCarScreen() : TabTopScreen(false) {}

void MyCarPortCarScreen::initialize() {
  addList(nullptr, [] { return std::make_shared<MycarListItemRenderer>(); });
  TabTopScreen::initialize();
}

void MyCarPortCarScreen::draw() {
  TabTopScreen::draw();
  if (_list) _list->setHeight(viewportHeight() - kRoomAbove);
}

}  // namespace app
