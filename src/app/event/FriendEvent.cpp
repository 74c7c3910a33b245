/*
 * Copies the viewed type text, then leaves storage to GameEvent.
 */
#include "app/event/FriendEvent.h"

#include <string>
#include <utility>

namespace app {

FriendEvent::FriendEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
