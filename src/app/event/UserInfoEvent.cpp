/*
 * Hands the base an owned type string and the data.
 */
#include "app/event/UserInfoEvent.h"

#include <string>
#include <utility>

namespace app {

UserInfoEvent::UserInfoEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
