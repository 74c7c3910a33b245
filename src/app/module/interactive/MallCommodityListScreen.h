#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// One sort tab of the goods list: one list, not paged, of goods rows. The sort
// value it asks for is the `ordertype` of the data it was last shown with.
class MallCommodityListScreen : public TabTopScreen {
 public:
  // The goods list's header and tab strip above the page.
  static constexpr double kRoomAbove = 154;

  MallCommodityListScreen();
  ~MallCommodityListScreen() override;

  std::string ordertype() const;

  std::string className() const override { return "MallCommodityListScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
