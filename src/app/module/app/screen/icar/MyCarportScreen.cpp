/*
 * Keeps the chosen tab as a number and lets the layout pass apply it. Screen data, showScreen()
 * and a tap on the strip all end up in tabIndex_; the first two also invalidate the layout, and
 * initSelect() then moves the button group to that index. The group's change event runs back
 * through btnGroup_changeHandler(), which stores the index again and leaves the switch itself to
 * the base class.
 */
#include "app/module/app/screen/icar/MyCarportScreen.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/model/GameData.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"

namespace app {

namespace display = platform::display;

MyCarportScreen::MyCarportScreen() {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(kCarListLabel, std::string(ScreenName::MY_CARPORT_CAR_SCREEN), ScreenClass::of<MyCarPortCarScreen>()),
      TabScreenDataVO(kAddCarLabel, std::string(ScreenName::ADD_ICAR_SCREEN), ScreenClass::of<AddIcarScreen>()),
  };
}

MyCarportScreen::~MyCarportScreen() = default;

void MyCarportScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyCarportScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &MyCarportScreen::onHome);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});
  TabTopScreen::initialize();
}

void MyCarportScreen::draw() {
  // sharedFromThis() needs a shared_ptr that already owns the screen, so this can't move into the
  // constructor.
  AppModelLocator::getInstance().myCarportScreen =
      std::static_pointer_cast<MyCarportScreen>(sharedFromThis());
  TabScreen::draw();
  // The tabs reach down to the bottom of the viewport.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void MyCarportScreen::setData(platform::runtime::Value data) {
  int index = kCarListTab;
  if (data.isNumber()) {
    const double n = data.toNumber();
    const int count = screenVector ? int(screenVector->size()) : 0;
    // Only a whole number inside the tab range is taken, and it is tested before the cast to int.
    // With two tabs, 1 picks the form, while 2, -1, 1.5 and NaN leave the car list chosen.
    if (n >= 0 && n < count && std::floor(n) == n) index = int(n);
  }
  // The index has to be read before this line, since data is moved from here.
  TabScreen::setData(std::move(data));
  selectTab(index);
}

void MyCarportScreen::showScreen(std::string_view id) {
  selectTab(id == ScreenName::ADD_ICAR_SCREEN ? kAddCarTab : kCarListTab);
}

void MyCarportScreen::selectTab(int index) {
  tabIndex_ = index;
  // The strip is laid out again at the next pass, which selects the chosen tab.
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyCarportScreen::initSelect() {
  // Dropping the selection first makes the assignment below a real change even when the same tab
  // was selected before.
  _btnGroup->setSelectedIndex(-1);
  // Adding the handler again is a no-op when it is attached already.
  _btnGroup->addEventListener(display::Event::CHANGE, this, &MyCarportScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(tabIndex_);
}

void MyCarportScreen::btnGroup_changeHandler(display::Event& event) {
  // The -1 that initSelect() sets can arrive here once the handler is attached; storing it would
  // lose the tab about to be selected.
  if (_btnGroup->selectedIndex() >= 0) tabIndex_ = _btnGroup->selectedIndex();
  TabTopScreen::btnGroup_changeHandler(event);
}

void MyCarportScreen::dispatchBackHandler() {
  // The test is for a null list, so a list that arrived with no cars in it still leads to the hub.
  const bool listArrived = Data::getInstance().gameData->carList() != nullptr;
  UIManager::getInstance().showScreen(listArrived ? ScreenName::LOVE_CAR_SCREEN : ScreenName::APPLICATION_SCREEN);
}

void MyCarportScreen::onBack(display::Event&) { dispatchBackHandler(); }

void MyCarportScreen::onHome(display::Event&) { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

}  // namespace app
