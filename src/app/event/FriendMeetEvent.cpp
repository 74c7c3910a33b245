/*
 * Makes a string of the type view and forwards it with data.
 */
#include "app/event/FriendMeetEvent.h"

#include <string>
#include <utility>

namespace app {

FriendMeetEvent::FriendMeetEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
