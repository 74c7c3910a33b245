/*
 * Clears the campaign screen in destroy, ahead of the base class's own teardown; init only writes
 * a log line.
 */
#include "app/module/app/mediator/ridersPrivilege/RidersPrivilegeTabScreenMediator.h"

#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/utils/Log.h"

namespace app {

void RidersPrivilegeTabScreenMediator::init(platform::display::Event&) {
  Log::print(*this, "init");
}

void RidersPrivilegeTabScreenMediator::destroy() {
  if (auto screen = std::dynamic_pointer_cast<RidersPrivilegeTabScreen>(viewComponent())) screen->clear();
  BaseMediator::destroy();
}

}  // namespace app
