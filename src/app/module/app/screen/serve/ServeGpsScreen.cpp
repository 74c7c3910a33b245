/*
 * Shows a list that fills the viewport below the header and a banner. initSprite() creates the
 * list, showMode() switches title and banner between the two kinds of search, and draw() gives the
 * list the height that is left.
 */
#include "app/module/app/screen/serve/ServeGpsScreen.h"

#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/app/view/serve/ServeGpsItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Image.h"

namespace app {

namespace {
constexpr const char* kDealerTitleId = "10000142";
constexpr const char* kStationTitleId = "10000148";
}  // namespace

ServeGpsScreen::ServeGpsScreen() = default;

ServeGpsScreen::~ServeGpsScreen() = default;

void ServeGpsScreen::initSprite() {
  // May run before initialize(), which calls it as well; the test keeps the first list together
  // with whatever was attached to it.
  if (!_list) addList(nullptr, [] { return std::make_shared<ServeGpsItemRenderer>(); }, nullptr, true);
}

void ServeGpsScreen::initialize() {
  initSprite();
  addServiceHeader(AssetsManager::getInstance().getLanguage(kDealerTitleId), ScreenName::SERVE_STATION_SCREEN);
  addChild(banner_);
  TabTopScreen::initialize();
}

void ServeGpsScreen::showMode(bool isDealer) {
  setTitle(AssetsManager::getInstance().getLanguage(isDealer ? kDealerTitleId : kStationTitleId));
  loadBanner(isDealer ? ServeStationScreen::kDealerBanner : ServeStationScreen::kStationBanner);
}

void ServeGpsScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  banner_->setPosition(0, kHeaderHeight);
  banner_->setWidth(viewportWidth());
  banner_->setHeight(bannerHeight(kBannerHeight));
  const double top = kHeaderHeight + banner_->height();
  _list->setY(top);
  // With the banner ending at 260 in a viewport 960 high, the list gets 700.
  _list->setHeight(viewportHeight() - top);
}

}  // namespace app
