#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The mall's hot goods ("MALL_HOT_COMMODITY_SCREEN"): one list, not paged, of
// goods tiles in rows, 20 below the tab strip. Its mediator fills it and opens
// the product of a tapped tile.
class MallHotCommodityScreen : public TabScreen {
 public:
  static constexpr double kTop = 20;
  static constexpr double kTileGap = 20;
  // The list leaves this much of the viewport's height to the header, both tab rows and the bottom bar.
  static constexpr double kRoomAround = 432;

  MallHotCommodityScreen();
  ~MallHotCommodityScreen() override;

  std::string className() const override { return "MallHotCommodityScreen"; }

 protected:
  // The list exists from the page's making, before its mediator first binds the goods.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
