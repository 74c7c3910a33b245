/*
 * Copies the type view into a string that GameEvent takes over.
 */
#include "app/event/AccountEvent.h"

#include <string>
#include <utility>

namespace app {

AccountEvent::AccountEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
