#pragma once

#include <functional>

namespace platform::display {

// The easing curves a tween can follow. Each maps the time ratio 0..1 to a
// progress ratio that starts at 0 and ends at 1 (the back and elastic curves
// overshoot in between).
enum class Transition {
  Linear,
  EaseIn,
  EaseOut,
  EaseInOut,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseOutBounce,
  EaseOutElastic,
};

using TransitionFunction = std::function<double(double ratio)>;

// The progress of a curve at a time ratio (clamped to 0..1).
double applyTransition(Transition transition, double ratio);

}  // namespace platform::display
