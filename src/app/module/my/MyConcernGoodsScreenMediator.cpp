/*
 * Supplies the goods side of the favourites mediator: which events ask for a page and remove
 * records, how a stored list becomes rows, and what a tapped row opens. The base class drives the
 * order, calling these hooks when the page arrives, data lands or a row is tapped. Opening a
 * product hands its data over through the shared InteractiveModelLocator.
 */
#include "app/module/my/MyConcernGoodsScreenMediator.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/VoCollection.h"
#include "app/model/MallProductVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"

namespace app {

std::shared_ptr<GameEvent> MyConcernGoodsScreenMediator::pageEvent(Value data) const {
  return std::make_shared<CommunityEvent>(CommunityEvent::MALL_LIST_COLLECT_EVENT, std::move(data));
}

std::shared_ptr<GameEvent> MyConcernGoodsScreenMediator::removeEvent(Value data) const {
  return std::make_shared<CommunityEvent>(CommunityEvent::MALL_DECOLLECT_EVENT, std::move(data));
}

// Must return a collection even for a missing list, since the base calls isEmpty() on the result
// at once.
std::shared_ptr<platform::controls::ListCollection> MyConcernGoodsScreenMediator::rowsOf(const Value& value) const {
  return collectionOf(TypedList<MallProductVO>::from(value));
}

void MyConcernGoodsScreenMediator::open(const Value& record) {
  auto goods = record.as<MallProductVO>();
  if (!goods) return;
  auto& locator = InteractiveModelLocator::getInstance();
  // With this set the product's back shows the favourites on their goods tab.
  locator.driverGoodsBack = 1;
  // Only the title and id of the locator's own object are rewritten, and that same object travels
  // as the screen's data; an unset name becomes "".
  locator.interactiveVO->title = goods->goods_name.value_or("");
  locator.interactiveVO->fid = goods->goods_id;
  UIManager::getInstance().showScreen(ScreenName::PRODUCT_CONTENT_SCREEN, Value(locator.interactiveVO));
}

}  // namespace app
