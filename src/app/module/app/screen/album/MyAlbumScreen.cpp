/*
 * Sets up a paged list of album tiles, fits it to the viewport, and registers the screen in
 * AppModelLocator so that other code can reach it.
 */
#include "app/module/app/screen/album/MyAlbumScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/view/album/PhotoListItemRenderer.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;

MyAlbumScreen::MyAlbumScreen() : TabTopScreen(false) {}

MyAlbumScreen::~MyAlbumScreen() = default;

void MyAlbumScreen::initialize() {
  AppModelLocator::getInstance().myphotoListScreen = std::static_pointer_cast<MyAlbumScreen>(sharedFromThis());
  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setUseSquareTiles(false);
  layout->setGap(kTileGap);
  addList(nullptr, [] { return std::make_shared<PhotoListItemRenderer>(); }, layout, true);
  // Has to follow addList(), which provides the list.
  _list->setIsSelectable(false);
  TabTopScreen::initialize();
}

void MyAlbumScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  _list->setY(kTop);
  // Follows the viewport's height: at 960 the list gets 960 - 170 = 790.
  _list->setHeight(viewportHeight() - kRoomAround);
}

}  // namespace app
