/*
 * Shows one sort order's goods in a single list that fills the page below the strip.
 */
#include "app/module/interactive/MallCommodityListScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/GoodsListItemRenderer.h"

namespace app {

MallCommodityListScreen::MallCommodityListScreen() : TabTopScreen(false) {}

MallCommodityListScreen::~MallCommodityListScreen() = default;

std::string MallCommodityListScreen::ordertype() const {
  // A missing or non-string value yields an empty string.
  const Value value = data().get("ordertype");
  return value.isString() ? value.toString() : std::string();
}

void MallCommodityListScreen::initSprite() {
  addList(nullptr, [] { return std::make_shared<GoodsListItemRenderer>(); });
}

void MallCommodityListScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  _list->setY(0);
  // A viewport 960 high leaves 806 for the list.
  _list->setHeight(viewportHeight() - kRoomAbove);
}

}  // namespace app
