#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::display {
class Scale3Image;
}

namespace app {

class BaseList;
class CommunityForumVO;

// The two-column board picker ("DRIVERBBS_FORUM_SCREEN"): groups of boards on
// the left, the chosen group's boards with their sub-boards on the right. The
// forum frame shows it without data for the forum's boards; the driver-groups
// frame shows its own instance with {status: 3} for the group categories.
class DriverForumScreen : public TabScreen {
 public:
  // Both columns leave this much of the viewport's height to the frames above and below.
  static constexpr double kRoomAround = 392;
  // The divider stands this far left of the right column.
  static constexpr double kDividerGap = 7;
  static constexpr double kDividerFirstRegion = 295;
  static constexpr double kDividerMiddleRegion = 138;

  DriverForumScreen();
  ~DriverForumScreen() override;

  // Any screen data means the group categories; none means the forum's boards.
  bool isGroupMode() const { return !data().isNullish(); }

  // The right column shows `group`'s boards as a new collection; null changes nothing.
  void setData(const std::shared_ptr<CommunityForumVO>& group);

  // Both null before the page is first built.
  const std::shared_ptr<BaseList>& list() const { return list_; }
  const std::shared_ptr<BaseList>& contentList() const { return contentList_; }

  std::string className() const override { return "DriverForumScreen"; }

 protected:
  // The columns exist from the page's making, before its mediator first binds the tree.
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<BaseList> list_;
  std::shared_ptr<BaseList> contentList_;
  std::shared_ptr<platform::display::Scale3Image> divider_;
};

}  // namespace app
