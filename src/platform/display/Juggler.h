#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"
#include "platform/display/TweenOptions.h"

namespace platform::display {

class DisplayObject;

// Advances tweens, delayed calls and other animatables by the time of each
// frame. The display owns one and advances it before every frame's
// enterFrame; nothing here reads a clock. Objects may be added and removed
// from inside their own callbacks: an object added during an advance runs
// from the next one, a removed one is not advanced again.
class Juggler {
 public:
  Juggler() = default;
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  // The juggler of the current display (Display::current()), or null without one.
  static Juggler* current();

  // Adding an object that is already here does nothing.
  void add(std::shared_ptr<Animatable> object);
  void remove(const Animatable* object);
  bool contains(const Animatable* object) const;
  // Stops every tween of this target where it stands; no callback runs.
  void removeTweens(const DisplayObject* target);
  bool containsTweens(const DisplayObject* target) const;
  // Whether a tween that ends by itself is running (an endless spin does not
  // count): a fade or slide is still on its way.
  bool hasEndingTweens() const;
  // Removes everything.
  void purge();

  // Calls `fn` after `seconds`; keep the result to cancel it.
  std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double seconds);
  // Makes and adds a tween of the target with these options.
  std::shared_ptr<Tween> tween(std::shared_ptr<DisplayObject> target, double seconds, const TweenOptions& options);

  void advanceTime(double seconds);
  // Seconds advanced since this juggler was made.
  double elapsedTime() const { return elapsed_; }
  int numObjects() const;
  bool isEmpty() const { return numObjects() == 0; }

  // Told whenever an object joins, so that frames come for it.
  void setWakeUp(std::function<void()> fn) { wakeUp_ = std::move(fn); }

 private:
  void drop(std::size_t index);
  void compact();

  // Slots of removed objects become null during an advance and are erased after it.
  std::vector<std::shared_ptr<Animatable>> objects_;
  double elapsed_ = 0;
  int advancing_ = 0;
  std::function<void()> wakeUp_;
};

}  // namespace platform::display
