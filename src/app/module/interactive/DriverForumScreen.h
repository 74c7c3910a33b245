#pragma once

#include <memory>
#include <string>

#include "app/expand/TwoColumnPickerScreen.h"

namespace app {

class CommunityForumVO;

// The two-column board picker ("DRIVERBBS_FORUM_SCREEN"): groups of boards on
// the left, the chosen group's boards with their sub-boards on the right. The
// forum frame shows it without data for the forum's boards; the driver-groups
// frame shows its own instance with {status: 3} for the group categories.
class DriverForumScreen : public TwoColumnPickerScreen {
 public:
  DriverForumScreen();
  ~DriverForumScreen() override;

  // Any screen data means the group categories; none means the forum's boards.
  bool isGroupMode() const { return !data().isNullish(); }

  // The right column shows `group`'s boards as a new collection; null changes nothing.
  void setData(const std::shared_ptr<CommunityForumVO>& group);

  std::string className() const override { return "DriverForumScreen"; }
};

}  // namespace app
