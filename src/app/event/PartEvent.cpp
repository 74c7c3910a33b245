/*
 * Copies the type out of its view before calling GameEvent.
 */
#include "app/event/PartEvent.h"

#include <string>
#include <utility>

namespace app {

PartEvent::PartEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
