/*
 * Builds the base event from a copied type and moved data.
 */
#include "app/event/WikiEvent.h"

#include <string>
#include <utility>

namespace app {

WikiEvent::WikiEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
