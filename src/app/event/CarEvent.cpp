/*
 * Passes an owned copy of the type, plus data, to GameEvent.
 */
#include "app/event/CarEvent.h"

#include <string>
#include <utility>

namespace app {

CarEvent::CarEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
