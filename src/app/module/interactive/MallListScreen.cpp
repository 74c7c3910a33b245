/*
 * Runs the three sort tabs of a mall category and keeps the sort value in force. Each arrival
 * marks a selection as due, and the next layout pass turns the arrows down and selects the first
 * tab. A selection shows that tab's page with its ascending value, and the page's mediator sends
 * the request. A tap on the selected tab keeps the page, so the screen flips the value and sends
 * the request itself.
 */
#include "app/module/interactive/MallListScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallCommodityListScreen.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

struct SortTab {
  const char* labelId;
  std::string_view pageId;
  std::string_view ascending;
  std::string_view descending;
};

// The position in this table is the tab's index in the button group, in arrows_ and in
// arrowIcons_, so the order of the rows matters.
constexpr std::array<SortTab, MallListScreen::kTabCount> kTabs = {{
    {"10000076", ScreenName::MALL_COMMODITY_PRICE_LIST_SCREEN, "price_asc", "price_desc"},
    {"10000077", ScreenName::MALL_COMMODITY_PRICE_SALE_SCREEN, "sale_asc", "sale_desc"},
    {"10000078", ScreenName::MALL_COMMODITY_PRICE_DATE_SCREEN, "add_asc", "add_desc"},
}};

std::shared_ptr<display::Image> arrowPicture(const char* icon) {
  auto picture = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", icon));
  // The name lets the picture shown be told from outside.
  picture->setName(icon);
  return picture;
}

}  // namespace

MallListScreen::MallListScreen() : TabTopScreen(false) {
  auto& assets = AssetsManager::getInstance();
  std::vector<TabScreenDataVO> tabs;
  // The tabs share one page class but have separate screen ids, so each sort key gets a page of
  // its own.
  for (const auto& tab : kTabs)
    tabs.emplace_back(assets.getLanguage(tab.labelId), std::string(tab.pageId),
                      ScreenClass::of<MallCommodityListScreen>(), false);
  screenVector = std::move(tabs);
}

MallListScreen::~MallListScreen() = default;

std::string_view MallListScreen::ascendingOf(int tab) {
  // An index outside the table gives an empty view.
  return tab >= 0 && tab < kTabCount ? kTabs[size_t(tab)].ascending : std::string_view();
}

std::string_view MallListScreen::reversalOf(int tab, std::string_view current) {
  if (tab < 0 || tab >= kTabCount) return current;
  const auto& sort = kTabs[size_t(tab)];
  // Whatever is not the tab's ascending value, even an empty one, leads back to ascending. On tab
  // 0 "price_asc" gives "price_desc", and the next tap gives "price_asc" again.
  return current == sort.ascending ? sort.descending : sort.ascending;
}

void MallListScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MallListScreen::onBackTriggered);
  addTopHeader(std::string(), std::vector<DisplayObjectPtr>{backBtn_});
  // selectionDue_ starts out true, so the first show selects a tab even if its arrival came before
  // this listener.
  addEventListener(display::Event::ADDED_TO_STAGE, this, &MallListScreen::onAddedToStage);
  TabTopScreen::initialize();
}

void MallListScreen::onAddedToStage(display::Event& event) {
  // Only the screen's own arrival counts, not a page's arriving inside it.
  if (event.target() != this) return;
  selectionDue_ = true;
  // Before initialization the first layout is still to come and will find the flag set.
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MallListScreen::initScreenAndButton() {
  // The base makes the tab buttons, which the loop below needs.
  TabTopScreen::initScreenAndButton();
  // Made here, once: a show only turns them down again.
  for (size_t i = 0; i < buttons().size() && i < arrows_.size(); ++i) {
    auto arrow = std::make_shared<controls::Button>();
    arrow->setStyleName(MyTheme::ALPHA_BUTTON);
    // Taps must reach the tab button underneath, not the arrow sitting on it.
    arrow->setTouchable(false);
    // Stored before setArrow() runs, which skips a tab whose arrow is null.
    arrows_[i] = arrow;
    setArrow(int(i), kDownArrow);
    const auto& button = buttons()[i];
    button->setIconPosition(controls::Button::IconPosition::Right);
    button->setDefaultIcon(arrow);
  }
  // A tap on the tab already selected: the group tells it apart from a selection.
  _btnGroup->addEventListener(controls::ToggleGroup::RESELECTED, this, &MallListScreen::onTabReselected);
}

void MallListScreen::setArrow(int tab, const char* icon) {
  auto& arrow = arrows_.at(size_t(tab));
  // A tab without an arrow keeps its recorded icon name unchanged, so arrowIcon() does not report
  // a picture that is not shown.
  if (!arrow) return;
  arrowIcons_.at(size_t(tab)) = icon;
  arrow->setDefaultIcon(arrowPicture(icon));
}

void MallListScreen::initSelect() {
  // The base lays the strip out on every layout pass; the selection is redone only once per show.
  if (!selectionDue_) return;
  // Cleared before the selection below, so a layout pass set off by it does not start over.
  selectionDue_ = false;
  for (int i = 0; i < kTabCount; ++i) setArrow(i, kDownArrow);
  // Clearing first makes the selection of tab 0 a real change, even when tab 0 was still selected
  // from the last show.
  _btnGroup->setSelectedIndex(-1);
  // The group outlives each show; adding the listener only once keeps a selection from being
  // handled several times.
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &MallListScreen::btnGroup_changeHandler);
  }
  // Runs btnGroup_changeHandler, which sets the ascending value and shows the price page.
  _btnGroup->setSelectedIndex(0);
}

void MallListScreen::btnGroup_changeHandler(display::Event&) {
  const int index = _btnGroup->selectedIndex();
  // Clearing the selection gives -1, which must not reach the table.
  if (index < 0 || index >= kTabCount) return;
  // Coming back to a tab drops its earlier reversal.
  ordertype_ = std::string(ascendingOf(index));
  _navigator->showScreenWithData(std::string(kTabs[size_t(index)].pageId),
                                 Value::object({{"ordertype", ordertype_}}));
}

void MallListScreen::onTabReselected(display::Event&) {
  const int tab = _btnGroup->selectedIndex();
  if (tab < 0 || tab >= kTabCount) return;
  ordertype_ = std::string(reversalOf(tab, ordertype_));
  // "desc" does not contain "asc", so the search tells the two orders apart: "sale_asc" points
  // down, "sale_desc" up.
  setArrow(tab, ordertype_.find("asc") != std::string::npos ? kDownArrow : kUpArrow);
  const auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // The page is already on show and does not arrive anew, so its mediator would not ask again; the
  // reply still reaches it through its binding.
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MALL_LISTS_EVENT, Value::object({{"catid", record.fid}, {"ordertype", ordertype_}})));
}

void MallListScreen::dispatchBackHandler() {
  // The target is read when the user goes back, so a record changed since the screen opened
  // counts.
  UIManager::getInstance().showScreen(InteractiveModelLocator::getInstance().interactiveVO->screenID);
}

void MallListScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app
