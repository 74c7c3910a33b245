/*
 * A tab page that makes its order list up front and, at each draw, stretches it from the top over
 * the height its surroundings leave.
 */
#include "app/module/my/historyorder/HistoryOrderDetailsScreen.h"

#include <algorithm>

#include "app/expand/BaseList.h"
#include "app/module/my/historyorder/HistoryOrderItemRenderer.h"

namespace app {

HistoryOrderDetailsScreen::HistoryOrderDetailsScreen() : TabTopScreen(false) {}

HistoryOrderDetailsScreen::~HistoryOrderDetailsScreen() = default;

void HistoryOrderDetailsScreen::initSprite() {
  addList(nullptr, [] { return std::make_shared<HistoryOrderItemRenderer>(); }, nullptr, true);
}

void HistoryOrderDetailsScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  _list->setY(0);
  // Floored at zero: a viewport 100 high would otherwise give 100 - 157 = -57.
  _list->setHeight(std::max(0.0, viewportHeight() - kRoomAround));
}

}  // namespace app
