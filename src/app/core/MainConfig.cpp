#include "app/core/MainConfig.h"

#include "app/utils/MvcEventDispatcher.h"

namespace app {

void MainConfig::configure() {
  MvcEventDispatcher::setEventDispatcher(eventDispatcher);
  GameConfig::configure();
}

void MainConfig::mediators() {
  // Main -> MainMediator is mapped here once MainMediator exists; it comes with
  // the main shell (issue 9: "Main shell, first-start guide, ..."):
  //   mediatorMap->map<Main>().toMediator<MainMediator>();
}

}  // namespace app
