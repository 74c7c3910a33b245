/*
 * Forwards type, bubbling flag and data to Event, storing cancelable itself.
 */
#include "app/event/MvcEvent.h"

#include <utility>

namespace app {

MvcEvent::MvcEvent(std::string type, Value data, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, std::move(data)), cancelable_(cancelable) {}

}  // namespace app
