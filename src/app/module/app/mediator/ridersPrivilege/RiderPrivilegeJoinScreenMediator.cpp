/*
 * Puts the join tab's navigator on the form page whenever init runs, whichever page it showed
 * before; a view of another type is ignored.
 */
#include "app/module/app/mediator/ridersPrivilege/RiderPrivilegeJoinScreenMediator.h"

#include "app/expand/BaseScreenNavigator.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"

namespace app {

void RiderPrivilegeJoinScreenMediator::init(platform::display::Event&) {
  if (auto join = std::dynamic_pointer_cast<RiderPrivilegeJoinScreen>(viewComponent()))
    join->navigator->showScreenWithData(RiderPrivilegeJoinScreen::JOIN);
}

}  // namespace app
