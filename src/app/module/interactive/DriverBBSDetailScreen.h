#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

class DriverBBSDetailAllScreen;

// The thread detail ("BBS_DETAILS_SCREEN"): the thread's header and its posts in
// two tabs inside the header, all posts and only the starter's. Each opening
// fixes where the back button leads (the opener's back function, else the
// hand-off record's screen) and the board the opener was in, which the back
// button gives back to the record; a show through the detail's own return
// function (from the editor) keeps both and the tab that was selected.
class DriverBBSDetailScreen : public TabTopScreen {
 public:
  static constexpr const char* kCollectIcon = "shoucangIcon";
  static constexpr const char* kWriteIcon = "wrightIcon";

  DriverBBSDetailScreen();
  ~DriverBBSDetailScreen() override;

  void setData(Value data) override;

  // Shows the detail again; takes one optional flag and ignores it.
  Value returnFunction();
  // The tab page on show.
  std::shared_ptr<DriverBBSDetailAllScreen> getCurrentScreen() const;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& collectBtn() const { return collectBtn_; }
  const std::shared_ptr<platform::controls::Button>& writeBtn() const { return writeBtn_; }
  int selectedTab() const { return selectedTab_; }

  std::string className() const override { return "DriverBBSDetailScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  // Selects the tab of the opening in force: the first after an opening, the kept one on a return.
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;
  void dispatchBackHandler() override;

 private:
  void onAddedToStage(platform::display::Event& e);
  void onBackTriggered(platform::display::Event& e);
  void onWriteTriggered(platform::display::Event& e);

  // The opener's back function, or null for the hand-off record's screen.
  Value back_ = Value::null();
  // The board the record named when the detail was opened.
  std::int32_t openingFid_ = 0;
  bool returning_ = false;
  // An opening came: the first tab is selected when the detail reaches the stage.
  bool firstTabDue_ = false;
  int selectedTab_ = 0;
  bool changeHandlerAttached_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> collectBtn_;
  std::shared_ptr<platform::controls::Button> writeBtn_;
};

}  // namespace app
