#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/runtime/Scheduler.h"

namespace platform::controls {
class Button;
}

namespace app {

// The member's favourites ("MY_CONCERN_SCREEN", "我的关注"): a header with the back
// button and the mode buttons, and two tabs, the favourite posts and the favourite
// goods. Exactly one mode button shows: the check mark (okBtn) while browsing, the
// pencil (editBtn) while editing; the mode is the frame's, both tabs share it. Every
// show selects the goods tab when its data holds the key `goods`, else the posts tab.
// Making it installs the "my" configuration, so that the favourites work also when
// the product page opens them before the "my" tab was ever shown.
class MyConcernScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "我的关注";
  static constexpr const char* kPostsTab = "关注的帖子";
  static constexpr const char* kGoodsTab = "关注的商品";
  static constexpr double kPlaceEditBtnMs = 500;

  MyConcernScreen();
  ~MyConcernScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& okBtn() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& editBtn() const { return editBtn_; }

  // Edit mode: the pencil shows.
  bool editing() const;
  void setEditing(bool on);

  // Every show: the tab the data asks for is selected at the next layout.
  void setData(Value data) override;

  std::string className() const override { return "MyConcernScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;
  // The data's tab on a new show only: a later layout pass leaves the member's tab alone.
  void initSelect() override;

 private:
  void onBackTriggered(platform::display::Event& e);
  void onTabChange(platform::display::Event& e);
  void placeEditBtn();

  bool newShow_ = true;
  bool tabListenerAttached_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> editBtn_;
  platform::runtime::TimerSlot placeTimer_;
};

}  // namespace app
