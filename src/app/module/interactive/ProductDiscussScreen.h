#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The product screen's comments ("PRODUCT_DISCUSS_SCREEN"): a paged list of the
// members' comments, 20 to a page, with ProductDiscussListItemRenderer rows.
class ProductDiscussScreen : public TabScreen {
 public:
  // The header, the tab strip and the bottom bar around the page.
  static constexpr double kRoomAround = 280;

  ProductDiscussScreen();
  ~ProductDiscussScreen() override;

  std::string className() const override { return "ProductDiscussScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
