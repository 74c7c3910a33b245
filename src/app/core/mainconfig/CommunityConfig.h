#pragma once

#include "app/core/GameConfig.h"

namespace app {

// The interactive tab's wiring: its frame, the forum's hot posts, hot categories,
// board picker, search results, starter-only thread view and post editor, and
// the driver activities, with their commands. Installed at start together with
// the general configuration (the community's screens are reached from other
// tabs before the interactive tab is first shown); it registers no screens.
class CommunityConfig : public GameConfig {
 public:
  std::string className() const override { return "CommunityConfig"; }

 protected:
  void mediators() override;
};

}  // namespace app
