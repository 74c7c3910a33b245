/*
 * Sizes tab pages by the room left below their navigator, and builds the list kind of page from a
 * row factory, an optional layout and a margin.
 */
#include "app/module/app/screen/kwiki/WikiTabPage.h"

#include <algorithm>

#include "app/expand/BaseList.h"

namespace app {

// Without a parent the top counts as 0, and a navigator too far down gives 0 rather than a
// negative height.
double WikiTabPage::heightBelowNavigatorTop(double room) const {
  const auto* navigator = parent();
  const double top = navigator ? navigator->y() : 0;
  return std::max(0.0, viewportHeight() - top - room);
}

WikiListTabPage::WikiListTabPage(platform::controls::List::ItemRendererFactory rows,
                                 std::shared_ptr<platform::controls::Layout> layout, double roomBelow)
    : rows_(std::move(rows)), layout_(std::move(layout)), roomBelow_(roomBelow) {}

void WikiListTabPage::initSprite() {
  _list = std::make_shared<BaseList>(true);
  // A null layout leaves the list with its own default.
  if (layout_) _list->setLayout(layout_);
  _list->setItemRendererFactory(rows_);
}

void WikiListTabPage::initialize() {
  addChild(_list);
  WikiTabPage::initialize();
}

void WikiListTabPage::draw() {
  WikiTabPage::draw();
  if (!_list) return;
  _list->setY(0);
  _list->setWidth(viewportWidth());
  _list->setHeight(heightBelowNavigatorTop(roomBelow_));
}

}  // namespace app
