/*
 * Passes Event a fixed false for bubbling, dropping both flag arguments.
 */
#include "app/event/GameEvent.h"

#include <utility>

namespace app {

GameEvent::GameEvent(std::string type, Value data, bool /*bubbles*/, bool /*cancelable*/)
    : Event(std::move(type), false, std::move(data)) {}

}  // namespace app
