/*
 * Shows a group's threads in one list, sized to the room its frame leaves, and finds that frame
 * among its ancestors.
 */
#include "app/module/interactive/DriverGroupDiscussScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/interactive/DriverGroupContentScreen.h"
#include "app/module/interactive/NoteListItemRenderer.h"

namespace app {

DriverGroupDiscussScreen::DriverGroupDiscussScreen() : TabTopScreen(false) {}

DriverGroupDiscussScreen::~DriverGroupDiscussScreen() = default;

DriverGroupContentScreen* DriverGroupDiscussScreen::frame() const {
  // Climbs through all ancestors, so containers between the page and the frame do not matter.
  for (auto* p = parent(); p; p = p->parent())
    if (auto* screen = dynamic_cast<DriverGroupContentScreen*>(p)) return screen;
  return nullptr;
}

void DriverGroupDiscussScreen::initSprite() {
  addList(nullptr, [] { return std::make_shared<NoteListItemRenderer>(); }, nullptr, true);
}

void DriverGroupDiscussScreen::draw() {
  TabTopScreen::draw();
  if (_list) {
    _list->setY(0);
    // Set after the base layout; a viewport of 957 leaves 800.
    _list->setHeight(viewportHeight() - kRoomAbove);
  }
}

}  // namespace app
