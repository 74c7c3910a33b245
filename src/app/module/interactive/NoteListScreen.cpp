/*
 * Sets up a tab page with one list of thread rows, chooses the request's order field by the page's
 * id and finds the enclosing list screen through its parents.
 */
#include "app/module/interactive/NoteListScreen.h"

#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/module/interactive/InteractiveListScreen.h"
#include "app/module/interactive/NoteListItemRenderer.h"

namespace app {

namespace controls = platform::controls;

NoteListScreen::NoteListScreen() : TabTopScreen(false) {}

NoteListScreen::~NoteListScreen() = default;

platform::runtime::Value NoteListScreen::orderField() const {
  if (screenID() == ScreenName::LAST_REPLY_SCREEN) return Value::object({{"orderpost", 1}});
  if (screenID() == ScreenName::HOT_NOTE_SCREEN) return Value::object({{"isdigest", 1}});
  // An id with no order of its own gets an empty object, not null, so the caller can add its
  // fields directly.
  return Value::object();
}

// Looked up afresh on each call; the pointer is not owned.
InteractiveListScreen* NoteListScreen::listScreen() const {
  for (auto* p = parent(); p; p = p->parent())
    if (auto* screen = dynamic_cast<InteractiveListScreen*>(p)) return screen;
  return nullptr;
}

void NoteListScreen::initSprite() {
  addList(nullptr, [] { return std::make_shared<NoteListItemRenderer>(); }, nullptr, true);
}

void NoteListScreen::draw() {
  TabTopScreen::draw();
  // The page fills the viewport under the list screen's header and tab strip.
  if (_list) {
    _list->setY(0);
    _list->setHeight(viewportHeight() - kRoomAbove);
  }
}

}  // namespace app
