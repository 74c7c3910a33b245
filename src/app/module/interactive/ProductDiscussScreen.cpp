/*
 * Adds the comment list when the page is made and fits it to the page at each draw: a viewport 960
 * high leaves the list 680, and one below 280 leaves it 0.
 */
#include "app/module/interactive/ProductDiscussScreen.h"

#include <algorithm>

#include "app/expand/BaseList.h"
#include "app/module/interactive/ProductDiscussListItemRenderer.h"

namespace app {

ProductDiscussScreen::ProductDiscussScreen() = default;
ProductDiscussScreen::~ProductDiscussScreen() = default;

void ProductDiscussScreen::initSprite() {
  addList(nullptr, [] { return std::make_shared<ProductDiscussListItemRenderer>(); }, nullptr, true);
}

void ProductDiscussScreen::draw() {
  TabScreen::draw();
  if (_list) {
    _list->setY(0);
    _list->setHeight(std::max(0.0, viewportHeight() - kRoomAround));
  }
}

}  // namespace app
