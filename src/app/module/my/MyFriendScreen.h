#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "app/module/my/ITickedRows.h"
#include "app/module/my/TickedIds.h"
#include "platform/runtime/Scheduler.h"

namespace platform::controls {
class Button;
}
namespace platform::display {
class Sprite;
}

namespace app {

// The member's friends ("MY_FRIEND_SCREEN"): a header titled with the number of friends,
// the back button and the mode buttons (the check mark okBtn while browsing, the pencil
// editBtn while editing), one list of friends and, in edit mode, a bar with "删除" over
// the list's foot. The mode stays as it was when the screen is left and shown again.
// Ticks are kept by the friend's user id and forgotten with each new list.
class MyFriendScreen : public TabTopScreen, public ITickedRows {
 public:
  static constexpr const char* kTitlePrefix = "我的好友（";
  static constexpr const char* kTitleSuffix = "）";
  static constexpr const char* kDeleteLabel = "删除";
  static constexpr double kPlaceEditBtnMs = 500;
  // The bar's top stands this far above the list's height.
  static constexpr double kBarRise = 30;

  MyFriendScreen();
  ~MyFriendScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& okBtn() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& editBtn() const { return editBtn_; }
  const std::shared_ptr<platform::display::Sprite>& btnSprite() const { return btnSprite_; }
  const std::shared_ptr<platform::controls::Button>& deleteBtn() const { return deleteBtn_; }

  // "我的好友（n）"; empty before the first list.
  std::string title() const;
  void setCount(int count);
  void clearTitle();

  // Swaps the mode buttons and shows the bar and the rows' check boxes for the new mode.
  void switchMode();
  // Every row the list has built shows or hides its check box for the mode.
  void initList();

  // ITickedRows: the mode, and the ticks by friend.
  bool editing() const override;
  bool isTicked(const Value& record) const override;
  void setTicked(const Value& record, bool ticked) override;
  void clearTicks() { ticked_.clear(); }
  // The ticked friends of the list, in list order, joined by ","; empty when none is ticked.
  std::string tickedFuids() const;

  // The session whose friends the rows show ("" before any).
  const std::string& rowsOwner() const { return rowsOwner_; }
  void setRowsOwner(std::string uid) { rowsOwner_ = std::move(uid); }

  std::string className() const override { return "MyFriendScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);
  void placeEditBtn();

  std::string title_;
  std::string rowsOwner_;
  TickedIds ticked_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> editBtn_;
  std::shared_ptr<platform::display::Sprite> btnSprite_;
  std::shared_ptr<platform::controls::Button> deleteBtn_;
  platform::runtime::TimerSlot placeTimer_;
};

}  // namespace app
