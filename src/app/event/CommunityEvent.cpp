/*
 * Hands GameEvent its own copy of the type and the moved data.
 */
#include "app/event/CommunityEvent.h"

#include <string>
#include <utility>

namespace app {

CommunityEvent::CommunityEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
