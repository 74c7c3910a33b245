/*
 * Shows one list of group rows and gives it the height bbsHeight returns.
 */
#include "app/module/interactive/DriverGroupHotScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/DriverGroupListItemRenderer.h"

namespace app {

DriverGroupHotScreen::DriverGroupHotScreen() = default;

DriverGroupHotScreen::~DriverGroupHotScreen() = default;

void DriverGroupHotScreen::initSprite() {
  addList(nullptr, [] { return std::make_shared<DriverGroupListItemRenderer>(); });
}

void DriverGroupHotScreen::draw() {
  // Runs first, so that the height set below is the one that stays.
  TabScreen::draw();
  if (_list) _list->setHeight(bbsHeight());
}

}  // namespace app
