#pragma once

#include <memory>
#include <string_view>

namespace platform::controls {
class DefaultListItemRenderer;
class Label;
}  // namespace platform::controls

namespace app {

// Sets up a list row that draws its texts itself: the kit's own label stays empty,
// without icon or accessory, at the given size.
void drawsItsOwnTexts(platform::controls::DefaultListItemRenderer& row, double width, double height);
// The same for a row as wide as the view port; returns that width.
double drawsItsOwnTextsFullWidth(platform::controls::DefaultListItemRenderer& row, double height);

// A label of such a row in the named text format (none when the theme lacks it), plain
// or HTML; it takes no touches, so that a tap on it is the row's.
std::shared_ptr<platform::controls::Label> rowLabel(std::string_view formatName, bool html);

}  // namespace app
