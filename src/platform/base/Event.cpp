/*
 * Builds an event, taking over its type string and data by move.
 */
#include "platform/base/Event.h"

namespace platform::base {

Event::Event(std::string type, bool bubbles, Value data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

}  // namespace platform::base
