#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Label;
class ScrollContainer;
}  // namespace platform::controls

namespace app {

class DriverGroupMemberVO;

// The group frame's members tab ("DRIVER_GROUP_MEMBER_SCREEN"): the caption
// "管理员" over the administrators' tiles, then the caption "成员" over the
// members' tiles. Both tile lists are as tall as their tiles; the page itself
// scrolls, so that members beyond the bottom edge are reached.
class DriverGroupMemberScreen : public TabTopScreen {
 public:
  // The frame's header and tab strip above the page.
  static constexpr double kRoomAbove = 157;
  static constexpr double kLeft = 10;
  static constexpr double kCaptionTop = 10;
  static constexpr double kCaptionGap = 16;
  static constexpr double kListGap = 10;
  static constexpr double kTileGap = 5;
  // Room for the empty-list text of a list without people.
  static constexpr double kEmptyListHeight = 60;
  // The members follow the administrators after this long.
  static constexpr double kMembersDelayMs = 500;
  static constexpr const char* kAdminCaptionId = "10000070";
  static constexpr const char* kMemberCaptionId = "10000071";

  DriverGroupMemberScreen();
  ~DriverGroupMemberScreen() override;

  // The administrators at once; the member caption and the members 0.5 s later,
  // under the administrators' list as it then stands. Null changes nothing.
  void setData(const std::shared_ptr<DriverGroupMemberVO>& value);
  using TabTopScreen::setData;

  // The members' tile list; the administrators' is list().
  const std::shared_ptr<BaseList>& memberList() const { return memberList_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  const std::shared_ptr<platform::controls::Label>& memberCaption() const { return memberCaption_; }

  std::string className() const override { return "DriverGroupMemberScreen"; }

 protected:
  // The lists exist from the page's making: the mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<BaseList> makeTileList();
  void placeAdmins();
  void placeMembers();

  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<platform::controls::Label> adminCaption_;
  std::shared_ptr<platform::controls::Label> memberCaption_;
  std::shared_ptr<BaseList> memberList_;
};

}  // namespace app
