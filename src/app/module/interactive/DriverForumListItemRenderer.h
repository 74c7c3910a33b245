#pragma once

#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace app {

// A left-column row of the board picker: a group's name, 40 from the left and
// centred, grey, black once selected, over the theme's "statuslist" skins.
class DriverForumListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 85;
  static constexpr double kTextLeft = 40;
  // Shown before the row gets its first group.
  static constexpr const char* kPlaceholderId = "10000062";

  DriverForumListItemRenderer();

  std::string className() const override { return "DriverForumListItemRenderer"; }
};

}  // namespace app
