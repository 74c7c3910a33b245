#pragma once

#include <memory>

namespace platform::display {

// Something the juggler moves forward in time: a tween, a delayed call, or an
// object of the app's own. The juggler lets go of it once it reports complete,
// and then starts its successor, if any.
class Animatable {
 public:
  virtual ~Animatable() = default;

  virtual void advanceTime(double seconds) = 0;
  virtual bool isComplete() const { return false; }
  // What starts when this one completes (a tween's next tween).
  virtual std::shared_ptr<Animatable> successor() const { return nullptr; }
};

}  // namespace platform::display
