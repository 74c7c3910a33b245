/*
 * Places a banner of fixed height under the header and gives the hotline list the remaining room,
 * with the banner itself inherited from the base class.
 */
#include "app/module/app/screen/hotline/HotLineScreen.h"

#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/module/app/view/hotline/HotLineListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Image.h"

namespace app {

HotLineScreen::HotLineScreen() = default;

HotLineScreen::~HotLineScreen() = default;

// Creates the list only when there is none, so repeated calls cannot add a second one.
void HotLineScreen::initSprite() {
  if (!_list) addList(nullptr, [] { return std::make_shared<HotLineListItemRenderer>(); });
}

void HotLineScreen::initialize() {
  initSprite();
  addServiceHeader(AssetsManager::getInstance().getLanguage(kTitleId), ScreenName::APPLICATION_SCREEN);
  addChild(banner_);
  TabTopScreen::initialize();
}

void HotLineScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  const double width = viewportWidth();
  banner_->setPosition(0, kHeaderHeight);
  banner_->setWidth(width);
  banner_->setHeight(kBannerHeight);
  // On a viewport 640 wide the list starts at 50 and is 640 - 2 * 50 = 540 wide; its height runs
  // to the viewport's bottom edge.
  _list->setPosition(kListInset, kHeaderHeight + kBannerHeight + kListGap);
  _list->setSize(width - 2 * kListInset, viewportHeight() - kHeaderHeight - kBannerHeight - kListGap);
}

}  // namespace app
