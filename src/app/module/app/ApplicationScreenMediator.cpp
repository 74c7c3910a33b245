/*
 * Fills the screen's advert banner and its page indicator from the shared game data. The setter is
 * bound to adImgList before the request for adverts goes out, so it is already in place when a
 * reply changes that property. On the way out the base mediator is torn down first and the banner
 * list is cleared after it.
 */
#include "app/module/app/ApplicationScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/AdimgVO.h"
#include "app/model/GameData.h"
#include "app/module/app/AppHotspotSprite.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "platform/controls/PageIndicator.h"

namespace app {

ApplicationScreenMediator::~ApplicationScreenMediator() = default;

std::shared_ptr<ApplicationScreen> ApplicationScreenMediator::view() const {
  return std::dynamic_pointer_cast<ApplicationScreen>(viewComponent());
}

void ApplicationScreenMediator::init(platform::display::Event&) {
  InteractiveModelLocator::getInstance().clearIndex();
  bindSetter([this](const Value& v) { setAdImgList(v); }, Data::getInstance().gameData, "adImgList");
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::APPADV_EVENT, Value::object({{"cate", Value(kAdvertCate)}})));
}

void ApplicationScreenMediator::destroy() {
  BaseMediator::destroy();
  if (auto screen = view(); screen && screen->appHotspotSprite()) screen->appHotspotSprite()->homeImageList()->clearAddImg();
}

void ApplicationScreenMediator::setAdImgList(const Value& value) {
  auto adverts = TypedList<AdimgVO>::from(value);
  auto screen = view();
  // A value that gives no list leaves the banner as it was, whereas an empty list goes on and sets
  // zero pages.
  if (!adverts || !screen || !screen->appHotspotSprite()) return;
  const auto& banner = *screen->appHotspotSprite();
  banner.homeImageList()->setDataProvider(collectionOf(adverts));
  // One page for each advert: five adverts give a page count of 5.
  banner.pageIndicator()->setPageCount(int(adverts->size()));
}

}  // namespace app
