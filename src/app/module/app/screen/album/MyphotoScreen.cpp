#include "app/module/app/screen/album/MyphotoScreen.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/core/ScreenManager.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/MyAlbumScreen.h"
#include "app/module/app/screen/album/PicListScreen.h"

namespace app {

MyphotoScreen::MyphotoScreen() = default;

MyphotoScreen::~MyphotoScreen() = default;

void MyphotoScreen::initialize() {
  AppModelLocator::getInstance().myphotoScreen = std::static_pointer_cast<MyphotoScreen>(sharedFromThis());
  navigator_ = std::make_shared<BaseScreenNavigator>();
  auto& screens = ScreenManager::getInstance();
  navigator_->addScreen(MY_ALBUM, BaseScreenNavigatorItem(screens.generateScreen(ScreenClass::of<MyAlbumScreen>(), false)));
  navigator_->addScreen(PIC_LIST, BaseScreenNavigatorItem(screens.generateScreen(ScreenClass::of<PicListScreen>(), false)));
  addChild(navigator_);
  BaseScreen::initialize();
  navigator_->showScreenWithData(MY_ALBUM);
}

void MyphotoScreen::draw() {
  BaseScreen::draw();
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  navigator_->setWidth(std::isnan(explicitWidth()) ? viewPort.width : explicitWidth());
  if (!std::isnan(explicitHeight())) navigator_->setHeight(explicitHeight());
}

}  // namespace app
