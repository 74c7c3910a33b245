/*
 * Runs a small navigator of two screens inside a tab and makes sure that one of them is showing
 * whenever the tab is on stage. showAlbumList() and onArrived() work as a pair: the first may
 * leave the navigator empty while the tab is away, and the second fills it on return.
 */
#include "app/module/app/screen/album/MyphotoScreen.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/core/ScreenManager.h"
#include "platform/base/Event.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/MyAlbumScreen.h"
#include "app/module/app/screen/album/PicListScreen.h"

namespace app {

MyphotoScreen::MyphotoScreen() = default;

MyphotoScreen::~MyphotoScreen() = default;

void MyphotoScreen::initialize() {
  // Needs a shared pointer that already owns the screen, so it stands here and not in the
  // constructor.
  AppModelLocator::getInstance().myphotoScreen = std::static_pointer_cast<MyphotoScreen>(sharedFromThis());
  navigator_ = std::make_shared<BaseScreenNavigator>();
  auto& screens = ScreenManager::getInstance();
  navigator_->addScreen(MY_ALBUM, BaseScreenNavigatorItem(screens.generateScreen(ScreenClass::of<MyAlbumScreen>(), false)));
  navigator_->addScreen(PIC_LIST, BaseScreenNavigatorItem(screens.generateScreen(ScreenClass::of<PicListScreen>(), false)));
  addChild(navigator_);
  BaseScreen::initialize();
  navigator_->showScreenWithData(MY_ALBUM);
  addEventListener(platform::display::Event::ADDED_TO_STAGE, this, &MyphotoScreen::onArrived);
}

void MyphotoScreen::showAlbumList() {
  if (!navigator_) return;
  // A screen added while off the stage would get no mediator: off the stage the tab only
  // lets go of the open album, and shows the list when it arrives.
  if (stage())
    navigator_->showScreenWithData(MY_ALBUM);
  else
    navigator_->clearScreen();
}

void MyphotoScreen::onArrived(platform::display::Event&) {
  // An empty id means that no screen is active, as after clearScreen(). An album left open has an
  // id and stays as it was.
  if (navigator_ && navigator_->activeScreenID().empty()) navigator_->showScreenWithData(MY_ALBUM);
}

void MyphotoScreen::draw() {
  BaseScreen::draw();
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // NaN stands for a width that nobody has set; the viewport's width is used then. A missing
  // height has no such substitute and is left to the navigator.
  navigator_->setWidth(std::isnan(explicitWidth()) ? viewPort.width : explicitWidth());
  if (!std::isnan(explicitHeight())) navigator_->setHeight(explicitHeight());
}

}  // namespace app
