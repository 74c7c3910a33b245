/*
 * Lays the hot goods out as a tiled list, made in initSprite() and given its place and height on
 * every draw.
 */
#include "app/module/interactive/MallHotCommodityScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/MallGoodsListItemRenderer.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;

MallHotCommodityScreen::MallHotCommodityScreen() = default;

MallHotCommodityScreen::~MallHotCommodityScreen() = default;

void MallHotCommodityScreen::initSprite() {
  auto layout = std::make_shared<controls::TiledRowsLayout>();
  // The tiles are taller than wide, 284 by 364, so square cells would not match them.
  layout->setUseSquareTiles(false);
  layout->setGap(kTileGap);
  addList(nullptr, [] { return std::make_shared<MallGoodsListItemRenderer>(); }, layout);
}

void MallHotCommodityScreen::draw() {
  TabScreen::draw();
  if (!_list) return;
  _list->setY(kTop);
  // A viewport 960 high gives a list of 528.
  _list->setHeight(viewportHeight() - kRoomAround);
}

}  // namespace app
