/*
 * Holds two screens in an inner navigator, registered under JOIN and RESULT in the constructor.
 * Its width follows the viewport in draw(), while its height is set through setAreaHeight(), which
 * passes the same value on to the enclosing campaign screen. Objects inside the tab can reach it
 * with of().
 */
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"

#include "app/core/Data.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/app/screen/ridersPrivilege/JoinActivityScreen.h"
#include "app/module/app/screen/ridersPrivilege/JoinResultScreen.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"

namespace app {

RiderPrivilegeJoinScreen::RiderPrivilegeJoinScreen() {
  navigator = std::make_shared<BaseScreenNavigator>();
  navigator->setName("joinNavigator");
  navigator->addScreen(JOIN, std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<JoinActivityScreen>()));
  navigator->addScreen(RESULT, std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<JoinResultScreen>()));
}

RiderPrivilegeJoinScreen::~RiderPrivilegeJoinScreen() = default;

void RiderPrivilegeJoinScreen::initialize() {
  addChild(navigator);
  BaseScreen::initialize();
}

void RiderPrivilegeJoinScreen::draw() {
  BaseScreen::draw();
  navigator->setWidth(Data::getInstance().screenData.viewPort().width);
}

void RiderPrivilegeJoinScreen::setAreaHeight(double height) {
  navigator->setHeight(height);
  // Outside a campaign screen the lookup gives null, and only the navigator is resized.
  if (auto* campaign = RidersPrivilegeTabScreen::of(*this)) campaign->setTabAreaHeight(height);
}

// The search begins at the parent, so the join tab itself is not a match for its own lookup.
RiderPrivilegeJoinScreen* RiderPrivilegeJoinScreen::of(const platform::display::DisplayObject& child) {
  for (auto* parent = child.parent(); parent; parent = parent->parent())
    if (auto* join = dynamic_cast<RiderPrivilegeJoinScreen*>(parent)) return join;
  return nullptr;
}

}  // namespace app
