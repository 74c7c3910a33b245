/*
 * Gives GameEvent an owned type string and the moved data.
 */
#include "app/event/FlowEvent.h"

#include <string>
#include <utility>

namespace app {

FlowEvent::FlowEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
