/*
 * Shows found parts in a list that fills the viewport below the service header. Building the list
 * is kept apart from sizing it, which is repeated on each draw.
 */
#include "app/module/app/screen/part/PartResultScreen.h"

#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/module/app/view/part/AccessoriesSearchListItemRenderer.h"
#include "app/themes/AssetsManager.h"

namespace app {

PartResultScreen::PartResultScreen() = default;

PartResultScreen::~PartResultScreen() = default;

void PartResultScreen::initSprite() {
  // The guard keeps a second call, here from initialize(), from adding another list.
  if (!_list) addList(nullptr, [] { return std::make_shared<AccessoriesSearchListItemRenderer>(); }, nullptr, true);
}

void PartResultScreen::initialize() {
  initSprite();
  addServiceHeader(AssetsManager::getInstance().getLanguage(kTitleId), ScreenName::APPLICATION_SCREEN);
  TabTopScreen::initialize();
}

void PartResultScreen::draw() {
  TabTopScreen::draw();
  // Without a list there is nothing to size yet.
  if (!_list) return;
  _list->setY(kHeaderHeight);
  _list->setHeight(viewportHeight() - kHeaderHeight);
}

}  // namespace app
