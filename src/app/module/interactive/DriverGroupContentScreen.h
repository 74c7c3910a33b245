#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// The group frame ("DRIVER_GROUP_CONTENT_SCREEN"): a header with the back
// button and the group's name over three tabs, the card, the discussion and the
// members. It has no mediator; at each show it reads the hand-off record, shows
// its title and selects the tab `backIndex` names (a value outside the tabs
// gives the card).
//
// The frame keeps the group of its opening: the thread detail moves the
// record's `fid` to the thread's board, and a return from a thread opened in
// the discussion puts the group back before the pages ask for it again.
class DriverGroupContentScreen : public TabTopScreen {
 public:
  static constexpr int kDetailTab = 0;
  static constexpr int kDiscussTab = 1;
  static constexpr int kMemberTab = 2;
  // The header's title of a group without a name ("圈子详情").
  static constexpr const char* kUntitledId = "10000066";

  DriverGroupContentScreen();
  ~DriverGroupContentScreen() override;

  // A return from a thread of this frame's discussion keeps the opening; any other show opens anew.
  void setData(Value data) override;

  // The group of the opening in force.
  std::int32_t groupFid() const { return fid_; }
  std::string title() const;
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  // The discussion opens thread `tid` in the thread detail, which comes back here by the record.
  void openThread(std::int32_t tid);

  std::string className() const override { return "DriverGroupContentScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  // Selects the record's tab at every show, clamped to the tabs there are.
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;
  void dispatchBackHandler() override;

 private:
  void applyHeader();
  void onAddedToStage(platform::display::Event& event);
  void onBackTriggered(platform::display::Event& event);

  std::int32_t fid_ = 0;
  std::string title_;
  // A thread of this frame's discussion is open in the thread detail.
  bool threadOpen_ = false;
  bool changeHandlerAttached_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
