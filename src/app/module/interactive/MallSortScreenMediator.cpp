/*
 * Fills the left category column from the shared game data and turns selections and taps into the
 * record the goods list opens with. init hooks both columns, binds the setter and then requests
 * the categories; setCateVector selects a row, and that row's CHANGE runs onLeftChange, which
 * fills the right column. The handlers share the locator's interactiveVO: a selection stores the
 * way back, a tap also stores the goods list's id and title. The columns are held weakly, and
 * stopListening unhooks them on a new init or on destroy.
 */
#include "app/module/interactive/MallSortScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallSortScreen.h"
#include "app/utils/TypedList.h"
#include "platform/controls/List.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr const char* kCateVector = "mallCateVector";

// A null category, an unset list and an empty list all count as having none, so an unchecked
// element may be passed.
bool hasChildren(const std::shared_ptr<MallCateVO>& category) {
  return category && category->children && !category->children->empty();
}

}  // namespace

std::shared_ptr<MallSortScreen> MallSortScreenMediator::view() const {
  return std::dynamic_pointer_cast<MallSortScreen>(viewComponent());
}

void MallSortScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page || !page->list()) return;
  // left_ and right_ still name the columns of the previous arrival here, so its listeners must
  // come off before both are overwritten.
  stopListening();
  left_ = page->list();
  right_ = page->contentList();
  page->list()->addEventListener(display::Event::CHANGE, this, &MallSortScreenMediator::onLeftChange);
  page->list()->addEventListener(controls::List::ITEM_TAPPED, this, &MallSortScreenMediator::onLeftTapped);
  page->contentList()->addEventListener(controls::List::ITEM_TAPPED, this, &MallSortScreenMediator::onRightTapped);
  // Bound after left_ is stored, because setCateVector does nothing without it, and before the
  // request whose reply it takes.
  bindSetter([this](const Value& v) { setCateVector(v); }, Data::getInstance().gameData, kCateVector);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MALL_CATE_EVENT));
}

void MallSortScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

// A column that no longer exists is skipped, and a second call finds both pointers empty, so init
// and destroy can each call this freely.
void MallSortScreenMediator::stopListening() {
  if (auto left = left_.lock()) {
    left->removeEventListener(display::Event::CHANGE, this, &MallSortScreenMediator::onLeftChange);
    left->removeEventListener(controls::List::ITEM_TAPPED, this, &MallSortScreenMediator::onLeftTapped);
  }
  if (auto right = right_.lock())
    right->removeEventListener(controls::List::ITEM_TAPPED, this, &MallSortScreenMediator::onRightTapped);
  left_.reset();
  right_.reset();
}

void MallSortScreenMediator::setCateVector(const Value& value) {
  auto left = left_.lock();
  if (!left) return;
  auto categories = TypedList<MallCateVO>::from(value);
  if (!categories || categories->empty()) {
    replacingRows_ = true;
    left->setDataProvider(nullptr);
    replacingRows_ = false;
    return;
  }
  // A CHANGE raised while the rows are swapped would make onLeftChange overwrite backIndex2 before
  // it is read below. The flag is down again before setSelectedIndex, whose CHANGE has to get
  // through to fill the right column.
  replacingRows_ = true;
  left->setDataProvider(collectionOf(categories));
  replacingRows_ = false;
  const int remembered = InteractiveModelLocator::getInstance().interactiveVO->backIndex2;
  const int count = int(categories->size());
  // The list may have shrunk since the row was remembered: with 5 categories a remembered 3 stays
  // 3, while 5 or -1 becomes 0.
  const int restore = remembered >= 0 && remembered < count ? remembered : 0;
  // A remembered row without sub-categories would only have opened its goods list again.
  left->setSelectedIndex(hasChildren((*categories)[size_t(restore)]) ? restore : 0);
}

void MallSortScreenMediator::onLeftChange(display::Event&) {
  if (replacingRows_) return;
  auto left = left_.lock();
  auto page = view();
  if (!left || !page) return;
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  record.backIndex = kMallTab;
  record.backIndex1 = kCategoryTab;
  record.backIndex2 = left->selectedIndex();
  auto category = left->selectedItem().as<MallCateVO>();
  if (!category) return;
  page->setData(category);
  record.screenID = std::string(ScreenName::INTERACTIVE_SCREEN);
}

void MallSortScreenMediator::onLeftTapped(display::Event& e) {
  // The tap has already selected its row (onLeftChange); a category with sub-categories waits for one of them.
  auto category = e.data().get("item").as<MallCateVO>();
  if (!category || hasChildren(category)) return;
  auto& locator = InteractiveModelLocator::getInstance();
  auto& record = *locator.interactiveVO;
  record.backIndex = kMallTab;
  record.backIndex1 = kCategoryTab;
  record.backIndex2 = int(e.data().get("index").toNumber());
  record.screenID = std::string(ScreenName::INTERACTIVE_SCREEN);
  record.fid = category->cat_id;
  record.title = category->cat_name.value_or("");
  // The record is complete before it is handed over, so the goods list opens with this category's
  // id and title.
  UIManager::getInstance().showScreen(ScreenName::MALL_LIST_SCREEN, Value(locator.interactiveVO));
}

void MallSortScreenMediator::onRightTapped(display::Event& e) {
  auto child = e.data().get("item").as<MallCateChildVO>();
  auto left = left_.lock();
  if (!child || !left) return;
  auto& locator = InteractiveModelLocator::getInstance();
  auto& record = *locator.interactiveVO;
  record.title = child->name.value_or("");
  record.backIndex = kMallTab;
  record.backIndex1 = kCategoryTab;
  // The row to come back to is the left column's, not the tapped one: the third sub-category under
  // left row 1 stores 1.
  record.backIndex2 = left->selectedIndex();
  record.screenID = std::string(ScreenName::INTERACTIVE_SCREEN);
  record.fid = child->id;
  UIManager::getInstance().showScreen(ScreenName::MALL_LIST_SCREEN, Value(locator.interactiveVO));
}

}  // namespace app
