/*
 * Sets up the shared list page with picture renderers in a tiled layout.
 */
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"

#include "app/module/app/view/kwiki/WikiImgListItemRenderer.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace {

std::shared_ptr<platform::controls::Layout> tiles() {
  auto layout = std::make_shared<platform::controls::TiledRowsLayout>();
  // Lets a tile's width and height differ, so pictures need not sit in square cells.
  layout->setUseSquareTiles(false);
  layout->setGap(ImageWikiScreen::kTileGap);
  return layout;
}

}  // namespace

ImageWikiScreen::ImageWikiScreen()
    : WikiListTabPage([] { return std::make_shared<WikiImgListItemRenderer>(); }, tiles(), kRoomBelow) {}

}  // namespace app
