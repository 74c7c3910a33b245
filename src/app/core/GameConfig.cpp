/*
 * Takes the context's maps and dispatcher, then lets subclasses register their pairs through two
 * virtual hooks.
 */
#include "app/core/GameConfig.h"

namespace app {

void GameConfig::inject(platform::mvc::Context& c) {
  mediatorMap = &c.mediatorMap();
  commandMap = &c.commandMap();
  context = &c;
  eventDispatcher = c.eventDispatcher();
}

void GameConfig::configure() {
  mediators();
  commands();
}

}  // namespace app
