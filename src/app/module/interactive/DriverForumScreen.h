#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The two-column board picker of the forum and of the driver groups.
class DriverForumScreen : public TabScreen {
 public:
  DriverForumScreen();
  ~DriverForumScreen() override;

  std::string className() const override { return "DriverForumScreen"; }
};

}  // namespace app
