/*
 * Publishes the context's event bus through MvcEventDispatcher before running the shared
 * GameConfig steps, and pairs Main with MainMediator.
 */
#include "app/core/MainConfig.h"

#include "app/core/Main.h"
#include "app/module/main/MainMediator.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app {

void MainConfig::configure() {
  MvcEventDispatcher::setEventDispatcher(eventDispatcher);
  GameConfig::configure();
}

void MainConfig::mediators() { mediatorMap->map<Main>().toMediator<MainMediator>(); }

}  // namespace app
