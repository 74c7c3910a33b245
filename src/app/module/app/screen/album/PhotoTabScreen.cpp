#include "app/module/app/screen/album/PhotoTabScreen.h"

#include <cmath>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/AddPhotoScreen.h"
#include "app/module/app/screen/album/MyphotoScreen.h"

namespace app {

namespace display = platform::display;

PhotoTabScreen::PhotoTabScreen() : TabTopScreen(false) {
  // Each tab's screen is made on its first show and kept for the run.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(kAlbumsLabel, std::string(ScreenName::MYPHOTO_SCREEN), ScreenClass::of<MyphotoScreen>(), false),
      TabScreenDataVO(kUploadLabel, std::string(ScreenName::ADDPHOTO_SCREEN), ScreenClass::of<AddPhotoScreen>(), false),
  };
}

PhotoTabScreen::~PhotoTabScreen() = default;

void PhotoTabScreen::initialize() {
  AppModelLocator::getInstance().photoTabScreen = std::static_pointer_cast<PhotoTabScreen>(sharedFromThis());
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &PhotoTabScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &PhotoTabScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});
  TabTopScreen::initialize();
}

void PhotoTabScreen::draw() {
  TabTopScreen::draw();
  // The tabs reach down to the bottom of the viewport: the bottom bar is hidden here.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void PhotoTabScreen::setData(Value data) {
  int index = kAlbumsTab;
  if (data.isNumber() && std::floor(data.toNumber()) == data.toNumber() && data.toNumber() >= 0 &&
      data.toNumber() <= kUploadTab)
    index = int(data.toNumber());
  TabTopScreen::setData(std::move(data));
  tabIndex_ = index;
  // The next layout pass selects it.
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void PhotoTabScreen::showUploadScreen(const Value& obj) {
  if (!_navigator) return;
  _navigator->showScreenWithData(ScreenName::ADDPHOTO_SCREEN, obj);
  tabIndex_ = kUploadTab;
  // The upload's screen is the active one already: selecting its tab shows nothing new.
  if (_btnGroup) _btnGroup->setSelectedIndex(kUploadTab);
}

void PhotoTabScreen::initSelect() {
  _btnGroup->setSelectedIndex(-1);
  // Adding the handler again is a no-op when it is attached already.
  _btnGroup->addEventListener(display::Event::CHANGE, this, &PhotoTabScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(tabIndex_);
}

void PhotoTabScreen::btnGroup_changeHandler(display::Event& event) {
  if (_btnGroup->selectedIndex() >= 0) tabIndex_ = _btnGroup->selectedIndex();
  TabTopScreen::btnGroup_changeHandler(event);
}

void PhotoTabScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void PhotoTabScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app
