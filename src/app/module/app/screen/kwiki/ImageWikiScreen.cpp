#include "app/module/app/screen/kwiki/ImageWikiScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/app/view/kwiki/WikiImgListItemRenderer.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

void ImageWikiScreen::initSprite() {
  _list = std::make_shared<BaseList>(true);
  auto layout = std::make_shared<platform::controls::TiledRowsLayout>();
  layout->setUseSquareTiles(false);
  layout->setGap(kTileGap);
  _list->setLayout(layout);
  _list->setItemRendererFactory([] { return std::make_shared<WikiImgListItemRenderer>(); });
}

void ImageWikiScreen::initialize() {
  addChild(_list);
  WikiTabPage::initialize();
}

void ImageWikiScreen::draw() {
  WikiTabPage::draw();
  if (!_list) return;
  _list->setY(0);
  _list->setWidth(viewportWidth());
  _list->setHeight(heightBelowNavigatorTop(kRoomBelow));
}

}  // namespace app
