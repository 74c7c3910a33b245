/*
 * Sets up list rows that draw their own texts: the two setup functions blank the kit's parts and
 * fix the size, and rowLabel makes labels in a named format, which the caller fills, places and
 * adds itself.
 */
#include "app/expand/OwnDrawnRow.h"

#include <string>

#include "app/core/Data.h"
#include "app/themes/FontManager.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/Label.h"

namespace app {

void drawsItsOwnTexts(platform::controls::DefaultListItemRenderer& row, double width, double height) {
  row.setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  row.setItemHasIcon(false);
  row.setItemHasAccessory(false);
  row.setSize(width, height);
}

double drawsItsOwnTextsFullWidth(platform::controls::DefaultListItemRenderer& row, double height) {
  const double width = Data::getInstance().screenData.viewPort().width;
  drawsItsOwnTexts(row, width, height);
  return width;
}

std::shared_ptr<platform::controls::Label> rowLabel(std::string_view formatName, bool html) {
  auto label = std::make_shared<platform::controls::Label>();
  // A name the font manager does not know leaves the label with the format it was made with.
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  label->setIsHTML(html);
  label->setTouchable(false);
  return label;
}

}  // namespace app
