#pragma once

namespace platform::controls {
class DefaultListItemRenderer;
}

namespace app {

// Sets up a list row that draws its texts itself: the kit's own label stays empty,
// without icon or accessory, at the given size.
void drawsItsOwnTexts(platform::controls::DefaultListItemRenderer& row, double width, double height);

}  // namespace app
