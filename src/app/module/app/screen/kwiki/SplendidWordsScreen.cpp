#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/app/view/kwiki/WikiListItemRenderer.h"

namespace app {

void SplendidWordsScreen::initSprite() {
  _list = std::make_shared<BaseList>(true);
  _list->setItemRendererFactory([] { return std::make_shared<WikiListItemRenderer>(); });
}

void SplendidWordsScreen::initialize() {
  addChild(_list);
  WikiTabPage::initialize();
}

void SplendidWordsScreen::draw() {
  WikiTabPage::draw();
  if (!_list) return;
  _list->setY(0);
  _list->setWidth(viewportWidth());
  _list->setHeight(heightBelowNavigatorTop(kRoomBelow));
}

}  // namespace app
