/*
 * Builds an album event by handing GameEvent an owned type string.
 */
#include "app/event/AlbumEvent.h"

#include <string>
#include <utility>

namespace app {

AlbumEvent::AlbumEvent(std::string_view type, Value data) : GameEvent(std::string(type), std::move(data)) {}

}  // namespace app
