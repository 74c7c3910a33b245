/*
 * Sends GameEvent a copied type string and the moved data.
 */
#include "app/event/NewsEvent.h"

#include <string>
#include <utility>

namespace app {

NewsEvent::NewsEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
