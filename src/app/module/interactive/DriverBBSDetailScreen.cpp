/*
 * Shows a thread in two tabs and keeps track of how it was opened. setData uses returning_ to tell
 * an opening from a return: an opening stores the way back and the record's fid, clears the
 * locator's authorid and makes the first tab due, while a return leaves all of that alone.
 * onAddedToStage and initSelect then apply the tab, and selectedTab_ follows the button group.
 * Going back puts the stored fid into the shared record before another screen is shown.
 */
#include "app/module/interactive/DriverBBSDetailScreen.h"

#include <span>
#include <utility>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/DriverBBSDetailAllScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kAllPostsId = "10000212";
constexpr const char* kStarterPostsId = "10000213";
}  // namespace

DriverBBSDetailScreen::DriverBBSDetailScreen() : TabTopScreen(false) {
  setTopStyle(DEFAULT_HEADER_STYLE);
  setTabBtnOnTop(true);
  auto& assets = AssetsManager::getInstance();
  // Both tabs use the same page class, so only the screen name tells them apart.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage(kAllPostsId), std::string(ScreenName::DRIVER_BBS_DETAIL_ALL_SCREEN),
                      ScreenClass::of<DriverBBSDetailAllScreen>(), false),
      TabScreenDataVO(assets.getLanguage(kStarterPostsId), std::string(ScreenName::DRIVER_BBS_DETAIL_LZ_SCREEN),
                      ScreenClass::of<DriverBBSDetailAllScreen>(), false),
  };
  addEventListener(display::Event::ADDED_TO_STAGE, this, &DriverBBSDetailScreen::onAddedToStage);
}

DriverBBSDetailScreen::~DriverBBSDetailScreen() = default;

void DriverBBSDetailScreen::onAddedToStage(display::Event&) {
  // Each opening shows all posts, also when no layout pass selects the tab again. Only on
  // the stage: a page shown off it would reach the stage without its mediator.
  if (!std::exchange(firstTabDue_, false)) return;
  // The test above uses up the flag, so being added to the stage again after a return leaves the
  // selected tab alone.
  if (_btnGroup && _btnGroup->selectedIndex() != 0) _btnGroup->setSelectedIndex(0);
}

void DriverBBSDetailScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &DriverBBSDetailScreen::onBackTriggered);
  collectBtn_ = iconButton("uiImg", kCollectIcon);
  writeBtn_ = iconButton("uiImg", kWriteIcon);
  writeBtn_->addEventListener(display::Event::TRIGGERED, this, &DriverBBSDetailScreen::onWriteTriggered);
  // The three buttons must exist by now, because the header takes them by pointer; the back button
  // stands in the first group, the other two in the second.
  addTopHeader(std::nullopt, std::vector<DisplayObjectPtr>{backBtn_},
               std::vector<DisplayObjectPtr>{collectBtn_, writeBtn_});
  TabTopScreen::initialize();
}

void DriverBBSDetailScreen::draw() {
  TabTopScreen::draw();
  // The pages reach down to the bottom of the viewport.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void DriverBBSDetailScreen::setData(Value data) {
  if (!returning_) {
    auto& locator = InteractiveModelLocator::getInstance();
    const Value back = data.get("back");
    // Anything but a function is stored as null, which makes dispatchBackHandler fall back to the
    // record's screenID.
    back_ = back.isFunction() ? back : Value::null();
    openingFid_ = locator.interactiveVO->fid;
    // The starter of the thread opened before must not filter this one.
    locator.authorid = 0;
    selectedTab_ = 0;
    firstTabDue_ = true;
  }
  // The data is moved only here, after the back function has been read from it.
  TabTopScreen::setData(std::move(data));
}

platform::runtime::Value DriverBBSDetailScreen::returnFunction() {
  return Value::function(platform::base::guard(lifetime(), [this](std::span<const Value>) {
    // The flag covers only a setData that runs inside this showScreen call; it is lowered right
    // after, so the next show from elsewhere counts as an opening.
    returning_ = true;
    UIManager::getInstance().showScreen(ScreenName::BBS_DETAILS_SCREEN, Value::null());
    returning_ = false;
    return Value();
  }));
}

std::shared_ptr<DriverBBSDetailAllScreen> DriverBBSDetailScreen::getCurrentScreen() const {
  return _navigator ? std::dynamic_pointer_cast<DriverBBSDetailAllScreen>(_navigator->activeScreen()) : nullptr;
}

void DriverBBSDetailScreen::initSelect() {
  const int keep = selectedTab_;
  // Passing through -1 makes the last assignment a real change even if the kept tab was selected
  // already: 1 becomes -1, then 1 again. The change handler ignores -1, so selectedTab_ stays 1
  // meanwhile.
  _btnGroup->setSelectedIndex(-1);
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &DriverBBSDetailScreen::btnGroup_changeHandler);
  }
  _btnGroup->setSelectedIndex(keep);
}

void DriverBBSDetailScreen::btnGroup_changeHandler(display::Event& event) {
  if (_btnGroup->selectedIndex() >= 0) selectedTab_ = _btnGroup->selectedIndex();
  TabTopScreen::btnGroup_changeHandler(event);
}

void DriverBBSDetailScreen::dispatchBackHandler() {
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // The detail moved the record's board to the thread's own; the screen behind expects its own again.
  record.fid = openingFid_;
  // The fid is restored before either way out, so the back function also finds the opener's board
  // in the record.
  if (back_.isFunction()) {
    back_.call({});
    return;
  }
  UIManager::getInstance().showScreen(record.screenID, Value(InteractiveModelLocator::getInstance().interactiveVO));
}

void DriverBBSDetailScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

void DriverBBSDetailScreen::onWriteTriggered(display::Event&) {
  UIManager::getInstance().showScreen(ScreenName::BBS_REPLY_SCREEN,
                                      Value::object({{"back", returnFunction()}, {"isReply", true}}));
}

}  // namespace app
