#pragma once

#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace platform::display {

// "wheel", bubbling from the object under the pointer: the desktop's mouse
// wheel or touch pad asks whatever scrolls there to move its content. The
// delta is in stage pixels; a positive one goes further down the content (the
// wheel turned toward the member), as a finger dragging upwards would.
// The first scroller that can still move that way takes it and stops it.
class WheelEvent : public Event {
 public:
  static constexpr std::string_view WHEEL = "wheel";

  WheelEvent(Point stagePoint, double deltaY);

  // Where the pointer is, in stage coordinates.
  const Point& stagePoint() const { return stagePoint_; }
  double deltaY() const { return deltaY_; }

  std::string className() const override { return "WheelEvent"; }

 private:
  Point stagePoint_;
  double deltaY_;
};

}  // namespace platform::display
