/*
 * Makes a tab page with a single list of hot post rows, and on each draw resets that list's height
 * from bbsHeight() after the base draw.
 */
#include "app/module/interactive/DriveBBSHotScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/HotBssListItemRenderer.h"

namespace app {

DriveBBSHotScreen::DriveBBSHotScreen() = default;

DriveBBSHotScreen::~DriveBBSHotScreen() = default;

void DriveBBSHotScreen::initialize() {
  addList(nullptr, [] { return std::make_shared<HotBssListItemRenderer>(); });
  TabScreen::initialize();
}

void DriveBBSHotScreen::draw() {
  TabScreen::draw();
  if (_list) _list->setHeight(bbsHeight());
}

}  // namespace app
