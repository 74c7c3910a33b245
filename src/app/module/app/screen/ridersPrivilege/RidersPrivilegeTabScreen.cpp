/*
 * Runs a page of three tabs under a banner, with the selected index of the button group deciding
 * which tab is shown. initSelect() makes the first choice, and later changes pass through the
 * group's change event. clear() returns to the introduction, at once when the screen is off the
 * stage, otherwise by leaving a flag that onAddedToStage() acts on at the next arrival. Tabs find
 * this screen with of().
 */
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeFlowScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeInforScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace display = platform::display;

RidersPrivilegeTabScreen::RidersPrivilegeTabScreen() : BannerTabScreen(kBannerPath, false) {
  // kIntroTab, kFlowTab and kJoinTab are positions in this list, so its order and those constants
  // have to change together.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO("活动介绍", std::string(ScreenName::RIDERSPRIVILEGE_INFOR_SCREEN),
                      ScreenClass::of<RiderPrivilegeInforScreen>(), false),
      TabScreenDataVO("活动流程", std::string(ScreenName::RIDERSPRIVILEGE_FLOW_SCREEN),
                      ScreenClass::of<RiderPrivilegeFlowScreen>(), false),
      TabScreenDataVO("参加活动", std::string(ScreenName::RIDERSPRIVILEGE_JOIN_SCREEN),
                      ScreenClass::of<RiderPrivilegeJoinScreen>(), false)};
}

RidersPrivilegeTabScreen::~RidersPrivilegeTabScreen() = default;

void RidersPrivilegeTabScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->setName("backBtn");
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &RidersPrivilegeTabScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->setName("homeBtn");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &RidersPrivilegeTabScreen::onBack);
  addEventListener(display::Event::ADDED_TO_STAGE, this, &RidersPrivilegeTabScreen::onAddedToStage);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});
  BannerTabScreen::initialize();
  if (_scroll) _scroll->setHasElasticEdges(false);
}

void RidersPrivilegeTabScreen::initSelect() {
  if (selected_) return;
  selected_ = true;
  // Emptying the selection first makes the choice of tab 0 below a real change, from -1 to 0,
  // which the newly attached listener then receives.
  _btnGroup->setSelectedIndex(-1);
  _btnGroup->addEventListener(display::Event::CHANGE, this, &RidersPrivilegeTabScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(kIntroTab);
}

void RidersPrivilegeTabScreen::btnGroup_changeHandler(display::Event& event) {
  BannerTabScreen::btnGroup_changeHandler(event);
}

void RidersPrivilegeTabScreen::myHandler() {
  if (_btnGroup) _btnGroup->setSelectedIndex(kJoinTab);
}

void RidersPrivilegeTabScreen::clear() {
  // Before initSelect() has run there is nothing to reset, because the first layout selects the
  // introduction itself.
  if (!_btnGroup || !selected_) return;
  if (!stage()) {
    _btnGroup->setSelectedIndex(kIntroTab);
    return;
  }
  // Leaving the stage: the tab goes now and the introduction comes with the next arrival,
  // so that it is not asked for on the way out.
  introDue_ = true;
  // Passing through -1 also makes the later selection of the introduction a change when the
  // introduction was the open tab.
  _btnGroup->setSelectedIndex(-1);
  _navigator->clearScreen();
}

void RidersPrivilegeTabScreen::onAddedToStage(display::Event& event) {
  // Events aimed at another object are ignored, and without a pending clear() the current tab
  // stays.
  if (event.target() != this || !introDue_) return;
  introDue_ = false;
  _btnGroup->setSelectedIndex(kIntroTab);
}

void RidersPrivilegeTabScreen::scrollToTop() {
  if (_scroll) _scroll->scrollToPosition(0, 0, 0);
}

// Walks up the parents and returns the nearest match; an object without a parent gives null.
RidersPrivilegeTabScreen* RidersPrivilegeTabScreen::of(const display::DisplayObject& child) {
  for (auto* parent = child.parent(); parent; parent = parent->parent())
    if (auto* screen = dynamic_cast<RidersPrivilegeTabScreen*>(parent)) return screen;
  return nullptr;
}

void RidersPrivilegeTabScreen::dispatchBackHandler() {
  UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN);
}

void RidersPrivilegeTabScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
