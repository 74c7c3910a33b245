#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace platform::display {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

// One finger (or the mouse) on the stage. The target is the object the touch
// began on and stays so until it ends.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Hover;
  double globalX = 0;
  double globalY = 0;
  double previousGlobalX = 0;
  double previousGlobalY = 0;
  int tapCount = 0;
  double timestamp = 0;  // scheduler milliseconds
  std::weak_ptr<DisplayObject> target;

  // The position in the space of `space` (null: the stage).
  Point getLocation(const DisplayObject* space) const;
  Point getPreviousLocation(const DisplayObject* space) const;
  // Whether the target is `object` or inside it.
  bool isTouching(const DisplayObject* object) const;
};

// "touch", bubbling from the target of the touches that changed. The event
// holds every touch of the stage of this round, so that a list can look at a
// touch whose target is a row deep inside it.
class TouchEvent : public Event {
 public:
  static constexpr std::string_view TOUCH = "touch";

  TouchEvent(std::vector<Touch> touches, bool shift = false, bool ctrl = false);

  const std::vector<Touch>& touches() const { return touches_; }
  // The first touch whose target is `target` or inside it, in the phase when one
  // is given; null when there is none.
  const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                        int id = -1) const;
  std::vector<const Touch*> getTouches(const DisplayObject* target,
                                       std::optional<TouchPhase> phase = std::nullopt) const;
  bool interactsWith(const DisplayObject* target) const;
  bool shiftKey() const { return shift_; }
  bool ctrlKey() const { return ctrl_; }

  std::string className() const override { return "TouchEvent"; }

 private:
  std::vector<Touch> touches_;
  bool shift_;
  bool ctrl_;
};

}  // namespace platform::display
