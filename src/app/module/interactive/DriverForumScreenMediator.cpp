/*
 * Drives the two-column board picker from the bound tree to the next screen. The tree fills the
 * left list, the selection there fills the right one, and a choice on the right is written into
 * the shared interactiveVO, which is then handed to the screen shown. backIndex2 in that record
 * remembers the left row, so that it can be selected again when a tree arrives. Listeners are
 * attached on init and taken off through weak references to the same objects.
 */
#include "app/module/interactive/DriverForumScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/module/interactive/DriverForumChildListItemRenderer.h"
#include "app/module/interactive/DriverForumScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/StringUtil.h"
#include "app/utils/TypedList.h"
#include "platform/controls/List.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr const char* kForumVector = "communityForumVector";
constexpr const char* kTitleId = "10000064";
constexpr int kForumStatus = 1;
constexpr int kForumTab = 0;
constexpr int kGroupsTab = 1;
constexpr int kBoardsPage = 1;

// The name fills the first slot of the language text and the thread count the second, so the order
// of the two values matters.
std::string boardTitle(const std::string& name, int threads) {
  return StringUtil::substitute(AssetsManager::getInstance().getLanguage(kTitleId),
                                {platform::runtime::Value(name), platform::runtime::Value(threads)});
}

}  // namespace

std::shared_ptr<DriverForumScreen> DriverForumScreenMediator::view() const {
  return std::dynamic_pointer_cast<DriverForumScreen>(viewComponent());
}

void DriverForumScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page) return;
  // A repeated init first drops the earlier listeners; otherwise a single selection could be
  // handled twice.
  stopListening();
  page_ = page;
  left_ = page->list();
  right_ = page->contentList();
  page->list()->addEventListener(display::Event::CHANGE, this, &DriverForumScreenMediator::onLeftChange);
  page->list()->addEventListener(controls::List::ITEM_TAPPED, this, &DriverForumScreenMediator::onLeftTapped);
  page->contentList()->addEventListener(display::Event::CHANGE, this, &DriverForumScreenMediator::onRightChange);
  page->addEventListener(DriverForumChildListItemRenderer::SUB_BOARD_SELECTED, this,
                         &DriverForumScreenMediator::onSubBoard);

  // The binding comes after the lists are stored and the listeners attached: setForumVector
  // returns at once without left_, and the row it selects reaches the right column only through
  // onLeftChange.
  bindSetter([this](const Value& v) { setForumVector(v); }, Data::getInstance().gameData, kForumVector);
  const Value data = page->data();
  // The request follows the binding, so its answer finds the setter in place.
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_FORUM_EVENT,
                                            data.isNullish() ? Value::object({{"status", kForumStatus}}) : data));
}

void DriverForumScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

void DriverForumScreenMediator::stopListening() {
  // The remembered lists are used rather than view(), so the listeners come off the very objects
  // they were added to; one that is already gone is skipped.
  if (auto left = left_.lock()) {
    left->removeEventListener(display::Event::CHANGE, this, &DriverForumScreenMediator::onLeftChange);
    left->removeEventListener(controls::List::ITEM_TAPPED, this, &DriverForumScreenMediator::onLeftTapped);
  }
  if (auto right = right_.lock())
    right->removeEventListener(display::Event::CHANGE, this, &DriverForumScreenMediator::onRightChange);
  if (auto page = page_.lock())
    page->removeEventListener(DriverForumChildListItemRenderer::SUB_BOARD_SELECTED, this,
                              &DriverForumScreenMediator::onSubBoard);
  left_.reset();
  right_.reset();
  page_.reset();
}

void DriverForumScreenMediator::setForumVector(const Value& value) {
  auto left = left_.lock();
  if (!left) return;
  auto tree = TypedList<CommunityForumVO>::from(value);
  if (!tree || tree->empty()) {
    // With no groups only the left rows are cleared, and backIndex2 keeps its value for the next
    // tree.
    left->setDataProvider(nullptr);
    return;
  }
  // Replacing the rows clears the selection, which must not forget the remembered row.
  const int remembered = InteractiveModelLocator::getInstance().interactiveVO->backIndex2;
  left->setDataProvider(collectionOf(tree));
  const int count = int(tree->size());
  // With 5 groups a remembered 3 is selected again, while 7 or -1 gives row 0.
  left->setSelectedIndex(remembered >= 0 && remembered < count ? remembered : 0);
}

void DriverForumScreenMediator::onLeftChange(display::Event&) {
  auto left = left_.lock();
  auto page = view();
  // The index is -1 while the rows are being replaced; storing it would lose the remembered row.
  if (!left || !page || left->selectedIndex() < 0) return;
  InteractiveModelLocator::getInstance().interactiveVO->backIndex2 = left->selectedIndex();
  page->setData(left->selectedItem().as<CommunityForumVO>());
}

void DriverForumScreenMediator::onLeftTapped(display::Event& e) {
  // A tap on the row already selected changes no selection, yet shows its boards again.
  if (auto page = view()) page->setData(e.data().get("item").as<CommunityForumVO>());
}

void DriverForumScreenMediator::onRightChange(display::Event&) {
  auto right = right_.lock();
  auto page = view();
  if (!right || !page) return;
  auto board = right->selectedItem().as<CommunityForumSecVO>();
  // A cleared selection yields no board, and the record stays as it was.
  if (!board) return;
  auto& locator = InteractiveModelLocator::getInstance();
  auto& record = *locator.interactiveVO;
  const bool groups = page->isGroupMode();
  // The record is filled before the sub-board check, so it names the parent board until onSubBoard
  // overwrites it. backIndex2 is passed back in unchanged to keep the left row remembered.
  record.setData(std::string(ScreenName::INTERACTIVE_SCREEN), boardTitle(board->name.value_or(""), board->threads), board->fid,
                 groups ? kGroupsTab : kForumTab, kBoardsPage, record.backIndex2);
  // A board with sub-boards opens nothing: the member goes on with one of them.
  if (board->thd && !board->thd->empty()) return;
  if (groups) {
    locator.driverGroupBack = 0;
    // The screen receives the shared record itself as its data, so the record must be complete
    // before this call.
    UIManager::getInstance().showScreen(ScreenName::DRIVER_GROUP_CONTENT_SCREEN, Value(locator.interactiveVO));
  } else {
    UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_LIST_SCREEN, Value(locator.interactiveVO));
  }
}

void DriverForumScreenMediator::onSubBoard(display::Event& e) {
  auto sub = e.data().as<CommunityForumSecThdVO>();
  if (!sub) return;
  auto& locator = InteractiveModelLocator::getInstance();
  auto& record = *locator.interactiveVO;
  // This replaces whatever onRightChange wrote for the parent board. The forum tab is recorded
  // here whether or not the page is in group mode, and the interactive list opens in both cases.
  record.setData(std::string(ScreenName::INTERACTIVE_SCREEN), boardTitle(sub->name.value_or(""), sub->threads), sub->fid, kForumTab,
                 kBoardsPage, record.backIndex2);
  UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_LIST_SCREEN, Value(locator.interactiveVO));
}

}  // namespace app
