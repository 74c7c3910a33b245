/*
 * Keeps the hot goods grid in step with the game data and turns a selected tile into a product
 * screen. init() runs on each arrival: it drops the former list, binds the goods, asks for them
 * and then listens for selections. The list is held weakly, so the mediator does not keep it
 * alive, and the handlers lock it before use.
 */
#include "app/module/interactive/MallHotCommodityScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallCommodityVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallHotCommodityScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kCommodityVector = "mallCommodityVector";
}  // namespace

MallHotCommodityScreenMediator::~MallHotCommodityScreenMediator() = default;

void MallHotCommodityScreenMediator::init(display::Event&) {
  auto page = std::dynamic_pointer_cast<MallHotCommodityScreen>(viewComponent());
  // Returning here leaves an earlier binding and listener as they were.
  if (!page || !page->list()) return;
  stopListening();
  // Comes before the binding, since setList does nothing while this pointer is empty.
  list_ = page->list();
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kCommodityVector);
  // Carries no arguments, unlike the category lists; the reply arrives through the property bound
  // above.
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MALL_HOT_EVENT));
  // Listening starts after the binding and the request, so changes they raise are not taken for a
  // tap.
  page->list()->addEventListener(display::Event::CHANGE, this, &MallHotCommodityScreenMediator::onListChange);
}

void MallHotCommodityScreenMediator::setList(const Value& value) {
  // collectionOf gives an empty collection for a missing list, which shows the empty label.
  if (auto list = list_.lock()) list->setDataProvider(collectionOf(TypedList<MallCommodityVO>::from(value)));
}

void MallHotCommodityScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  // Replacing the tiles clears the selection; only a tile left selected opens a product.
  auto goods = list->selectedItem().as<MallCommodityVO>();
  if (!goods) return;
  auto& locator = InteractiveModelLocator::getInstance();
  locator.driverGoodsBack = 0;
  locator.interactiveVO->title = goods->goods_name.value_or("");
  // Goods id and title go into the shared record first, because the record itself is the product
  // screen's data. A missing name becomes an empty title.
  locator.interactiveVO->fid = goods->goods_id;
  UIManager::getInstance().showScreen(ScreenName::PRODUCT_CONTENT_SCREEN, Value(locator.interactiveVO));
}

void MallHotCommodityScreenMediator::stopListening() {
  // If the list is already gone its listeners went with it, and only the pointer needs clearing.
  if (auto list = list_.lock())
    list->removeEventListener(display::Event::CHANGE, this, &MallHotCommodityScreenMediator::onListChange);
  list_.reset();
}

void MallHotCommodityScreenMediator::destroy() {
  // The list may outlive the mediator, so its listener is taken off before the base class tears
  // down.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
