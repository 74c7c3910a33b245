#include "app/expand/OwnDrawnRow.h"

#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace app {

void drawsItsOwnTexts(platform::controls::DefaultListItemRenderer& row, double width, double height) {
  row.setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  row.setItemHasIcon(false);
  row.setItemHasAccessory(false);
  row.setSize(width, height);
}

}  // namespace app
