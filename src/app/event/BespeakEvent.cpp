/*
 * Turns the type view into a string and moves the data on.
 */
#include "app/event/BespeakEvent.h"

#include <string>
#include <utility>

namespace app {

BespeakEvent::BespeakEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
