/*
 * Builds a page around one list of activity rows and leaves its data to others. The list is added
 * before the base class initializes, and its height is set after the base class has drawn. The
 * layout is a static function because ActiveListScreen uses the same one for its rows.
 */
#include "app/module/interactive/ActiveLatestScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/DriverActiveListItemRenderer.h"
#include "platform/controls/VerticalLayout.h"

namespace app {

ActiveLatestScreen::ActiveLatestScreen() = default;

ActiveLatestScreen::~ActiveLatestScreen() = default;

std::shared_ptr<platform::controls::VerticalLayout> ActiveLatestScreen::wholeLayout() {
  auto layout = std::make_shared<platform::controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  return layout;
}

void ActiveLatestScreen::initialize() {
  addList(nullptr, [] { return std::make_shared<DriverActiveListItemRenderer>(); }, wholeLayout());
  // A tap beside a row's join button does nothing, not even mark the row.
  _list->setIsSelectable(false);
  TabScreen::initialize();
}

void ActiveLatestScreen::draw() {
  TabScreen::draw();
  if (_list) _list->setHeight(bbsHeight());
}

}  // namespace app
