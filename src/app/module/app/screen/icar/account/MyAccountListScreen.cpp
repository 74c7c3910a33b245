/*
 * Switches between the category tiles and the entry frame through an inner navigator, and passes
 * the navigator's height on to the tab area around it. initialize registers both screens,
 * publishes this object in AppModelLocator and then opens the tiles. After that showScreen and
 * showDetail change the inner screen, while draw keeps width and height in step.
 */
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/AccountDetailScreen.h"
#include "app/module/app/screen/icar/account/AccountListScreen.h"
#include "app/utils/Log.h"

namespace app {

namespace controls = platform::controls;

MyAccountListScreen::MyAccountListScreen() = default;

MyAccountListScreen::~MyAccountListScreen() = default;

void MyAccountListScreen::initialize() {
  navigator_ = std::make_shared<BaseScreenNavigator>();
  navigator_->setName("accountNavigator");
  navigator_->addScreen(std::string(ACCOUNT_LIST),
                        std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<AccountListScreen>()));
  navigator_->addScreen(std::string(ACCOUNT_DETAIL),
                        std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<AccountDetailScreen>()));
  addChild(navigator_);
  // shared_from_this needs an object already owned by a shared_ptr, so initialize must not run
  // from the constructor.
  AppModelLocator::getInstance().myAccountListScreen =
      std::dynamic_pointer_cast<MyAccountListScreen>(shared_from_this());
  BaseScreen::initialize();
  navigator_->showScreenWithData(ACCOUNT_LIST);
}

void MyAccountListScreen::showScreen() {
  if (!navigator_ || navigator_->activeScreenID() == ACCOUNT_LIST) return;
  navigator_->showScreenWithData(ACCOUNT_LIST);
}

// There is no check for an already active frame, so a new code is passed on even then. The code is
// copied into a string, since the view may not outlive the call.
void MyAccountListScreen::showDetail(std::string_view code) {
  if (navigator_) navigator_->showScreenWithData(ACCOUNT_DETAIL, platform::runtime::Value(std::string(code)));
}

// Resizes the parent and leaves this screen's own height alone. The cast gives null both without a
// parent and for a parent that is no Control.
void MyAccountListScreen::setHeight(double value) {
  Log::print("MyAccountListScreen", "setHeight", value);
  if (auto* area = dynamic_cast<controls::Control*>(parent())) area->setHeight(value);
}

void MyAccountListScreen::draw() {
  BaseScreen::draw();
  if (!navigator_) return;
  navigator_->setWidth(Data::getInstance().screenData.viewPort().width);
  navigator_->validate();
  // NaN stands for a height that was not set; the tab area then keeps the one it has.
  if (!std::isnan(navigator_->explicitHeight())) setHeight(navigator_->explicitHeight());
}

}  // namespace app
