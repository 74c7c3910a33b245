#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// The thread list ("INTERACTIVE_LIST_SCREEN"): the threads of a forum board,
// of a hot category or of one author (the member's own posts) in three tabs
// of three orders. The screen keeps the values of the opening in force, so a
// return from the thread detail or the editor lists the same threads again
// whatever the hand-off record holds by then.
class InteractiveListScreen : public TabTopScreen {
 public:
  // The values the tab pages' requests and the header use, fixed at each opening.
  struct Opening {
    // A hot category (backIndex1 2 at the opening) instead of a board.
    bool categoryMode = false;
    // The board id, or the category id.
    std::int32_t fid = 0;
    // The category's name (category mode only).
    std::string name;
    // The member's own posts: the author filter is the session's member id.
    bool ownPosts = false;
    std::string title;
    bool showWriteBtn = true;
    // The opening's data, for the back button.
    Value data = Value::null();
  };

  static constexpr std::int32_t kCategoryTab = 2;

  InteractiveListScreen();
  ~InteractiveListScreen() override;

  // A show through one of this list's own return functions is a return; any other show opens anew.
  void setData(Value data) override;

  const Opening& opening() const { return opening_; }
  // Called by the thread detail and the editor; takes one optional flag and ignores it.
  Value returnFunction();

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& writeBtn() const { return writeBtn_; }
  std::string title() const;

  // A thread row was chosen on one of the tab pages: its detail opens.
  void openThread(std::int32_t tid);

  std::string className() const override { return "InteractiveListScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  // Selects the tab last selected, not the first one.
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;
  void dispatchBackHandler() override;

 private:
  void open(const Value& data);
  void applyHeader();
  void onBackTriggered(platform::display::Event& e);
  void onWriteTriggered(platform::display::Event& e);

  Opening opening_;
  bool returning_ = false;
  int selectedTab_ = 0;
  bool changeHandlerAttached_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> writeBtn_;
};

}  // namespace app
