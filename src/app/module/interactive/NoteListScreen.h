#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

class InteractiveListScreen;

// One tab page of the thread list: a paged list of threads in one order, the
// order given by the page's id ("LAST_REPLY_SCREEN" by last reply,
// "NEW_PUBLISH_SCREEN" newest first, "HOT_NOTE_SCREEN" digest threads).
class NoteListScreen : public TabTopScreen {
 public:
  // The list screen's header and tab strip above the page.
  static constexpr double kRoomAbove = 154;

  NoteListScreen();
  ~NoteListScreen() override;

  // The order field of this page's requests ({orderpost: 1}, {isdigest: 1} or none), by its id.
  Value orderField() const;
  // The thread list this page belongs to, or null while it is in none.
  InteractiveListScreen* listScreen() const;

  std::string className() const override { return "NoteListScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
