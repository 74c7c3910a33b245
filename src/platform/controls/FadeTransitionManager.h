#pragma once

#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Transitions.h"

namespace platform::controls {

// Gives a navigator a cross-fade: the leaving screen fades out while the new
// one fades in, over `duration` seconds on the current display's juggler. The
// navigator keeps the transition after this object is gone; a duration of 0
// (or no juggler) switches at once.
class FadeTransitionManager {
 public:
  static constexpr double kDefaultDuration = 0.25;

  explicit FadeTransitionManager(ScreenNavigator& navigator, double duration = kDefaultDuration,
                                 display::Transition ease = display::Transition::EaseOut);

  double duration() const { return duration_; }
  display::Transition ease() const { return ease_; }

  // The transition itself, for a navigator of one's own.
  static ScreenNavigator::Transition make(double duration, display::Transition ease = display::Transition::EaseOut);

 private:
  double duration_;
  display::Transition ease_;
};

}  // namespace platform::controls
