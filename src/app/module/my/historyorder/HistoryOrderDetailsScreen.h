#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// One tab page of the order history: a paged list of order rows. The page's screen id
// ("MONTH_ORDER_SCREEN" or "AGOMONTH_ORDER_SCREEN") says which orders its mediator asks for.
class HistoryOrderDetailsScreen : public TabTopScreen {
 public:
  // The history's header and tab strip above the page, and the bottom bar below.
  static constexpr double kRoomAround = 157;

  HistoryOrderDetailsScreen();
  ~HistoryOrderDetailsScreen() override;

  std::string className() const override { return "HistoryOrderDetailsScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
