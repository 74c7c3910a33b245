#pragma once

#include <functional>
#include <optional>

#include "platform/display/Transitions.h"

namespace platform::display {

// Everything a tween can be given at once, for Juggler::tween and the Tween
// constructor. Each property that is set animates from the value the target
// has when the tween starts (after its delay) to the value given here.
struct TweenOptions {
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> alpha{};
  std::optional<double> scaleX{};
  std::optional<double> scaleY{};
  std::optional<double> scale{};  // both scales
  std::optional<double> rotation{};  // radians
  std::optional<double> width{};
  std::optional<double> height{};

  Transition transition = Transition::Linear;
  double delay = 0;  // seconds before the first cycle
  int repeatCount = 1;  // cycles in all; 0 repeats without end
  double repeatDelay = 0;  // seconds between cycles
  bool reverse = false;  // every other cycle runs backwards

  std::function<void()> onStart{};
  std::function<void()> onUpdate{};
  std::function<void()> onRepeat{};
  std::function<void()> onComplete{};
};

}  // namespace platform::display
