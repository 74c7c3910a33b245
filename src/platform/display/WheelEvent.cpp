/*
 * Builds the bubbling wheel event from a stage point and a vertical delta.
 */
#include "platform/display/WheelEvent.h"

#include <string>

namespace platform::display {

WheelEvent::WheelEvent(Point stagePoint, double deltaY)
    : Event(std::string(WHEEL), true), stagePoint_(stagePoint), deltaY_(deltaY) {}

}  // namespace platform::display
