/*
 * Keeps one group in force across three tabs and settles, at each show, which group and which tab
 * that is. setData either adopts the id and title of the shared hand-off record or, on a return
 * from a thread, writes the kept ones back into it. openThread leaves through the same record and
 * notes the discussion tab in `backIndex`, which initSelect reads to choose the tab. The back
 * button takes one of two routes by `driverGroupBack`.
 */
#include "app/module/interactive/DriverGroupContentScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/DriverGroupDetailScreen.h"
#include "app/module/interactive/DriverGroupDiscussScreen.h"
#include "app/module/interactive/DriverGroupMemberScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
// The interactive tab's outer tab of the driver groups.
constexpr int kGroupsOuterTab = 1;
}  // namespace

DriverGroupContentScreen::DriverGroupContentScreen() : TabTopScreen(false) {
  auto& assets = AssetsManager::getInstance();
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage("10000066"), std::string(ScreenName::DRIVER_GROUP_DETAIL_SCREEN),
                      ScreenClass::of<DriverGroupDetailScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000067"), std::string(ScreenName::DRIVER_GROUP_DISCUSS_SCREEN),
                      ScreenClass::of<DriverGroupDiscussScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000068"), std::string(ScreenName::DRIVER_GROUP_MEMBER_SCREEN),
                      ScreenClass::of<DriverGroupMemberScreen>(), false),
  };
}

DriverGroupContentScreen::~DriverGroupContentScreen() = default;

void DriverGroupContentScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &DriverGroupContentScreen::onBackTriggered);
  // When setData has run before this, applyHeader found no header to change; title() brings the
  // stored name in here instead.
  addTopHeader(title(), std::vector<DisplayObjectPtr>{backBtn_});
  addEventListener(display::Event::ADDED_TO_STAGE, this, &DriverGroupContentScreen::onAddedToStage);
  TabTopScreen::initialize();
}

void DriverGroupContentScreen::onAddedToStage(display::Event& event) {
  // Only the frame's own arrival counts; the layout ends with the record's tab (initSelect).
  if (event.target() != this) return;
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void DriverGroupContentScreen::setData(Value data) {
  // threadOpen_ alone is not enough for a return: the data must be a record and its screenID must
  // still be the one openThread wrote.
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // The thread detail comes back by showing the record's screen id with the record itself.
  const bool returning = threadOpen_ && data.as<InteractiveVO>() && record.screenID == ScreenName::DRIVER_GROUP_CONTENT_SCREEN;
  // Cleared at every show, so one openThread accounts for one return at most.
  threadOpen_ = false;
  if (returning) {
    // If group 12 opened a thread whose board is 40, the record now says 40; this puts 12 back.
    record.fid = fid_;
    record.title = title_;
  } else {
    fid_ = record.fid;
    title_ = record.title;
  }
  // Comes after the record is settled, because the tab mediators read their group id from it.
  TabTopScreen::setData(std::move(data));
  applyHeader();
}

std::string DriverGroupContentScreen::title() const {
  return title_.empty() ? AssetsManager::getInstance().getLanguage(kUntitledId) : title_;
}

void DriverGroupContentScreen::applyHeader() {
  if (_topHeader) _topHeader->setTitle(title());
}

void DriverGroupContentScreen::draw() {
  // The base layout goes first, since the height below depends on the navigator's y: a y of 157 in
  // a viewport of 1000 leaves 843.
  TabTopScreen::draw();
  // The pages reach down to the bottom of the viewport.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void DriverGroupContentScreen::initSelect() {
  // Dropping to no selection makes the choice below a change of index even when the same tab was
  // selected at the last show.
  _btnGroup->setSelectedIndex(-1);
  // initSelect runs at every show, so the flag keeps the handler from being attached again.
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &DriverGroupContentScreen::btnGroup_changeHandler);
  }
  const int wanted = InteractiveModelLocator::getInstance().interactiveVO->backIndex;
  const int count = screenVector ? int(screenVector->size()) : 0;
  // With three tabs, 0 to 2 pass, while -1 or 3 gives the card; without a tab vector count is 0
  // and the card is chosen too.
  _btnGroup->setSelectedIndex(wanted >= 0 && wanted < count ? wanted : kDetailTab);
}

void DriverGroupContentScreen::btnGroup_changeHandler(display::Event& event) {
  TabTopScreen::btnGroup_changeHandler(event);
}

void DriverGroupContentScreen::openThread(std::int32_t tid) {
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  record.screenID = std::string(ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  record.backIndex = kDiscussTab;
  record.tid = tid;
  // Set before the screen changes, so that the show which comes back finds it.
  threadOpen_ = true;
  UIManager::getInstance().showScreen(ScreenName::BBS_DETAILS_SCREEN);
}

void DriverGroupContentScreen::dispatchBackHandler() {
  auto& locator = InteractiveModelLocator::getInstance();
  if (locator.driverGroupBack == 1) {
    UIManager::getInstance().showScreen(ScreenName::MY_CIRCLE_SCREEN);
    return;
  }
  // From here `backIndex` names an outer tab of the interactive screen, no longer a tab of this
  // frame.
  locator.interactiveVO->backIndex = kGroupsOuterTab;
  UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_SCREEN, Value(locator.interactiveVO));
}

void DriverGroupContentScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app
