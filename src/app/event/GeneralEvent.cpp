/*
 * Forwards the data and an owned type string to GameEvent.
 */
#include "app/event/GeneralEvent.h"

#include <string>
#include <utility>

namespace app {

GeneralEvent::GeneralEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
