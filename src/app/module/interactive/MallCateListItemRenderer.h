#pragma once

#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace app {

// A left-column row of the mall's category picker: the category's name, 40
// from the left and centred, grey, black once selected, over the theme's
// "statuslist" skins (those of the forum's board rows).
class MallCateListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 85;
  static constexpr double kTextLeft = 40;
  // Shown before the row gets its first category.
  static constexpr const char* kPlaceholderId = "10000062";

  MallCateListItemRenderer();

  std::string className() const override { return "MallCateListItemRenderer"; }
};

}  // namespace app
