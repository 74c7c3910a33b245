/*
 * Moves a set of getter and setter pairs from their start values to their end values as time is
 * fed in. The builder calls fill properties_; advanceTime() then spends each time step on the
 * wait, the cycle and the repeats, and writes the values through progress() and applyProgress().
 * Once the tween is complete, further advances do nothing.
 */
#include "platform/display/Tween.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::display {
namespace {
// Frame times summed up fall short of a duration by rounding; a nanosecond
// of slack lets a tween end on the frame that reaches its end.
constexpr double kTimeSlack = 1e-9;
}  // namespace

Tween::Tween(std::shared_ptr<DisplayObject> target, double seconds, Transition transition)
    : target_(target), targetIdentity_(target.get()), duration_(std::max(0.0, seconds)), transition_(transition) {}

Tween::Tween(std::shared_ptr<DisplayObject> target, double seconds, const TweenOptions& o)
    : Tween(std::move(target), seconds, o.transition) {
  // Properties are written in the order they were added, so a scaleX or scaleY given along with
  // scale is written after it and wins.
  if (o.x) animateX(*o.x);
  if (o.y) animateY(*o.y);
  if (o.alpha) fadeTo(*o.alpha);
  if (o.scale) scaleTo(*o.scale);
  if (o.scaleX) animateScaleX(*o.scaleX);
  if (o.scaleY) animateScaleY(*o.scaleY);
  if (o.rotation) rotateTo(*o.rotation);
  if (o.width) animateWidth(*o.width);
  if (o.height) animateHeight(*o.height);
  setDelay(o.delay);
  setRepeatCount(o.repeatCount);
  setRepeatDelay(o.repeatDelay);
  setReverse(o.reverse);
  onStart_ = o.onStart;
  onUpdate_ = o.onUpdate;
  onRepeat_ = o.onRepeat;
  onComplete_ = o.onComplete;
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double end) {
  Property p{std::move(get), std::move(set), 0, end};
  // A property added to a running tween starts from where it stands now.
  if (started_) p.start = p.get();
  properties_.push_back(std::move(p));
  return *this;
}

Tween& Tween::animateTarget(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double end) {
  // The raw pointer is only used while the weak target still locks (see advanceTime).
  DisplayObject* object = targetIdentity_;
  // A tween without a target has nothing to bind to here; animate() still works on it.
  if (!object) return *this;
  return animate([object, get] { return (object->*get)(); }, [object, set](double v) { (object->*set)(v); }, end);
}

Tween& Tween::animateX(double end) { return animateTarget(&DisplayObject::x, &DisplayObject::setX, end); }
Tween& Tween::animateY(double end) { return animateTarget(&DisplayObject::y, &DisplayObject::setY, end); }
Tween& Tween::moveTo(double x, double y) { return animateX(x).animateY(y); }
Tween& Tween::fadeTo(double alpha) { return animateTarget(&DisplayObject::alpha, &DisplayObject::setAlpha, alpha); }
Tween& Tween::animateScaleX(double end) {
  return animateTarget(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}
Tween& Tween::animateScaleY(double end) {
  return animateTarget(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}
Tween& Tween::scaleTo(double scale) { return animateScaleX(scale).animateScaleY(scale); }
Tween& Tween::rotateTo(double radians) {
  return animateTarget(&DisplayObject::rotation, &DisplayObject::setRotation, radians);
}
Tween& Tween::animateWidth(double end) {
  return animateTarget(&DisplayObject::width, &DisplayObject::setWidth, end);
}
Tween& Tween::animateHeight(double end) {
  return animateTarget(&DisplayObject::height, &DisplayObject::setHeight, end);
}

DisplayObject* Tween::target() const { return target_.lock().get(); }

void Tween::setDelay(double seconds) {
  const double d = std::max(0.0, seconds);
  // Only the difference is applied, so time already waited still counts: with 1.5 left of a delay
  // of 2, a new delay of 3 leaves 2.5.
  if (!started_) wait_ += d - delay_;
  delay_ = d;
}

void Tween::setTransition(Transition t) {
  transition_ = t;
  // progress() prefers a custom function, so without this reset the named curve would have no
  // effect.
  transitionFunction_ = nullptr;
}

double Tween::progress() const {
  // A duration of zero cannot be divided by; such a tween stands at its start until it has started
  // and at its end from then on.
  double ratio = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : (started_ ? 1.0 : 0.0);
  // The time is mirrored before the curve is applied, so a backward cycle retraces the forward
  // one: 0.5 seconds into 2 gives 0.75.
  if (backwards_) ratio = 1 - ratio;
  return transitionFunction_ ? transitionFunction_(ratio) : applyTransition(transition_, ratio);
}

void Tween::applyProgress() {
  const double p = progress();
  for (const auto& prop : properties_) {
    // The ends exactly, not one rounding away from them.
    const double v = p == 1 ? prop.end : p == 0 ? prop.start : prop.start + (prop.end - prop.start) * p;
    prop.set(v);
  }
}

void Tween::call(const Callback& fn) {
  if (fn) runtime::guarded("tween", fn);
}

void Tween::advanceTime(double seconds) {
  if (complete_ || seconds < 0) return;
  // Keeps the target alive through the update; a tween whose target is gone just ends.
  std::shared_ptr<DisplayObject> alive = target_.lock();
  // Ends without onComplete_. A tween built without a target has a null identity and runs on.
  if (targetIdentity_ && !alive) {
    complete_ = true;
    return;
  }
  double left = seconds;
  // Each pass handles one cycle, so a long step can cross several. With a duration of 1, a repeat
  // delay of 0.5 and two cycles, a step of 2 ends the first cycle, uses up the delay and stops 0.5
  // into the second.
  while (true) {
    if (wait_ > 0) {
      if (left + kTimeSlack < wait_) {
        wait_ -= left;
        return;
      }
      left = std::max(0.0, left - wait_);
      wait_ = 0;
    }
    if (!started_) {
      started_ = true;
      // Read after the delay and before onStart_, so a change that callback makes to the target
      // does not move the start values.
      for (auto& prop : properties_) prop.start = prop.get();
      call(onStart_);
    }
    if (left + kTimeSlack < duration_ - elapsed_) {
      elapsed_ += left;
      left = 0;
    } else {
      // What the cycle did not need is carried over to the next one, so repeats do not drift with
      // the frame rate.
      left = std::max(0.0, left - (duration_ - elapsed_));
      elapsed_ = duration_;
    }
    applyProgress();
    call(onUpdate_);
    if (elapsed_ < duration_) return;

    ++cycle_;
    if (repeatCount_ != 0 && cycle_ >= repeatCount_) {
      // Set before the callback, so isComplete() is already true inside onComplete_.
      complete_ = true;
      call(onComplete_);
      return;
    }
    elapsed_ = 0;
    wait_ = repeatDelay_;
    if (reverse_) backwards_ = !backwards_;
    call(onRepeat_);
    // A cycle that takes no time runs once per advance, not forever.
    if (left <= 0 || (duration_ <= 0 && repeatDelay_ <= 0)) return;
  }
}

}  // namespace platform::display
