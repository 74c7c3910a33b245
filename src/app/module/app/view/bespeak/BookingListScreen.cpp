/*
 * Gives a list a height computed from its row count instead of a fixed one. fitRows() stores that
 * height, passes it to the enclosing navigator and asks for a layout; draw() then applies it to
 * the list.
 */
#include "app/module/app/view/bespeak/BookingListScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/app/view/bespeak/BookingTabScreen.h"
#include "app/module/app/view/bespeak/MyCarInfoItemRenderer.h"

namespace app {

BookingListScreen::BookingListScreen() : TabTopScreen(false) {}

BookingListScreen::~BookingListScreen() = default;

void BookingListScreen::initialize() {
  addList(nullptr, [] { return std::make_shared<MyCarInfoItemRenderer>(); });
  _list->setName("bookings");
  TabTopScreen::initialize();
}

// Call this again after the collection changes, as draw() only reuses the stored height. Without a
// collection the rows count as 0. Three rows and an extra of 40 give 128 * 3 + 40 = 424.
void BookingListScreen::fitRows(double extra) {
  const auto& collection = _list ? _list->collection() : nullptr;
  const int rows = collection ? collection->length() : 0;
  // The extra room below the rows is the list's too, so that its no-record label shows there.
  listHeight_ = MyCarInfoItemRenderer::kRowHeight * rows + extra;
  BookingTabScreen::setContainerHeight(*this, listHeight_);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void BookingListScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  _list->setPosition(0, 0);
  _list->setWidth(viewportWidth());
  _list->setHeight(listHeight_);
}

}  // namespace app
