/*
 * Converts the type view to a string for the GameEvent base.
 */
#include "app/event/KCardEvent.h"

#include <string>
#include <utility>

namespace app {

KCardEvent::KCardEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
