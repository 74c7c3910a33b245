/*
 * Builds change events that own their property name.
 */
#include "app/utils/DataChangeEvent.h"

#include <utility>

namespace app {

// CHANGE is a string_view, so the std::string is made explicitly.
DataChangeEvent::DataChangeEvent(std::string valueName, Value oldValue, Value newValue)
    : Event(std::string(CHANGE), false),
      valueName_(std::move(valueName)),
      oldValue_(std::move(oldValue)),
      newValue_(std::move(newValue)) {}

}  // namespace app
