/*
 * Builds an event, moving its type name and data into place.
 */
#include "platform/display/Event.h"

namespace platform::display {

Event::Event(std::string type, bool bubbles, runtime::Value data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

}  // namespace platform::display
