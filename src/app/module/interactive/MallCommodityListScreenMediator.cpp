/*
 * Connects a sort page's list to the goods held in the game data. Each arrival rebinds the list
 * and sends a request; the reply reaches setList through the bound property, not through a
 * callback. A selected row is written into the shared hand-off record, which then travels to the
 * product screen.
 */
#include "app/module/interactive/MallCommodityListScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/MallProductVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallCommodityListScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kProductVector = "mallProductVector";
}  // namespace

MallCommodityListScreenMediator::~MallCommodityListScreenMediator() = default;

void MallCommodityListScreenMediator::init(display::Event&) {
  auto page = std::dynamic_pointer_cast<MallCommodityListScreen>(viewComponent());
  if (!page || !page->list()) return;
  // An earlier arrival may have left its listener behind; removing it first keeps one selection
  // from opening the product twice.
  stopListening();
  // Must be set before the binding, because setList finds its target through this pointer.
  list_ = page->list();
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kProductVector);
  const auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // The record's fid has to hold the category id when the page arrives, since it is sent as catid.
  dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MALL_LISTS_EVENT, Value::object({{"catid", record.fid}, {"ordertype", page->ordertype()}})));
  // Added last, so a change raised during the binding or the request cannot open a product.
  page->list()->addEventListener(display::Event::CHANGE, this, &MallCommodityListScreenMediator::onListChange);
}

void MallCommodityListScreenMediator::setList(const Value& value) {
  // collectionOf gives an empty collection for a missing list, which shows the empty label.
  if (auto list = list_.lock()) list->setDataProvider(collectionOf(TypedList<MallProductVO>::from(value)));
}

void MallCommodityListScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens a product.
  auto goods = list->selectedItem().as<MallProductVO>();
  if (!goods) return;
  auto& locator = InteractiveModelLocator::getInstance();
  locator.driverGoodsBack = 0;
  // The product screen receives this same record object, so title and fid are filled in before it
  // is shown.
  locator.interactiveVO->title = goods->goods_name.value_or("");
  locator.interactiveVO->fid = goods->goods_id;
  UIManager::getInstance().showScreen(ScreenName::PRODUCT_CONTENT_SCREEN, Value(locator.interactiveVO));
}

void MallCommodityListScreenMediator::stopListening() {
  if (auto list = list_.lock())
    list->removeEventListener(display::Event::CHANGE, this, &MallCommodityListScreenMediator::onListChange);
  // From here on setList and onListChange do nothing until init sets a list again.
  list_.reset();
}

void MallCommodityListScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
