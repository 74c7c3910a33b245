#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Transitions.h"
#include "platform/display/TweenOptions.h"

namespace platform::display {

class DisplayObject;

// Moves numbers of a display object from where they stand when the tween
// starts to given end values over a duration, along a transition. Properties
// are typed accessors of the target; animate() takes any other getter and
// setter. The tween holds its target weakly: once the target is gone, the
// tween stops without calling back. Callbacks that throw are logged and the
// tween goes on.
class Tween : public Animatable {
 public:
  using Callback = std::function<void()>;

  Tween(std::shared_ptr<DisplayObject> target, double seconds, Transition transition = Transition::Linear);
  Tween(std::shared_ptr<DisplayObject> target, double seconds, const TweenOptions& options);

  Tween& animateX(double end);
  Tween& animateY(double end);
  Tween& moveTo(double x, double y);
  Tween& fadeTo(double alpha);
  Tween& animateScaleX(double end);
  Tween& animateScaleY(double end);
  Tween& scaleTo(double scale);
  Tween& rotateTo(double radians);
  Tween& animateWidth(double end);
  Tween& animateHeight(double end);
  // Any other number: `get` is read when the tween starts, `set` written on every update.
  Tween& animate(std::function<double()> get, std::function<void(double)> set, double end);

  // The target while it lives; null after it is gone (or for a tween without one).
  DisplayObject* target() const;
  // The target as it was given, for matching only (it may be gone).
  const DisplayObject* targetIdentity() const { return targetIdentity_; }

  double totalTime() const { return duration_; }
  // Seconds into the current cycle (0 while waiting for a delay).
  double currentTime() const { return elapsed_; }
  // The transition's value at the current time (what the properties stand at).
  double progress() const;
  int currentCycle() const { return cycle_; }

  double delay() const { return delay_; }
  void setDelay(double seconds);
  Transition transition() const { return transition_; }
  void setTransition(Transition t);
  // A curve of the caller's own, in place of the named transitions.
  void setTransitionFunction(TransitionFunction fn) { transitionFunction_ = std::move(fn); }
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count) { repeatCount_ = count < 0 ? 1 : count; }
  double repeatDelay() const { return repeatDelay_; }
  void setRepeatDelay(double seconds) { repeatDelay_ = seconds > 0 ? seconds : 0; }
  bool reverse() const { return reverse_; }
  void setReverse(bool on) { reverse_ = on; }

  void setOnStart(Callback fn) { onStart_ = std::move(fn); }
  void setOnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
  void setOnRepeat(Callback fn) { onRepeat_ = std::move(fn); }
  void setOnComplete(Callback fn) { onComplete_ = std::move(fn); }

  // Started by the juggler when this tween completes.
  const std::shared_ptr<Tween>& nextTween() const { return nextTween_; }
  void setNextTween(std::shared_ptr<Tween> next) { nextTween_ = std::move(next); }

  void advanceTime(double seconds) override;
  bool isComplete() const override { return complete_; }
  std::shared_ptr<Animatable> successor() const override { return nextTween_; }

 private:
  struct Property {
    std::function<double()> get;
    std::function<void(double)> set;
    double start = 0;
    double end = 0;
  };

  Tween& animateTarget(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double end);
  void applyProgress();
  void call(const Callback& fn);

  std::weak_ptr<DisplayObject> target_;
  DisplayObject* targetIdentity_ = nullptr;  // used only while target_ locks
  double duration_;
  Transition transition_;
  TransitionFunction transitionFunction_;
  std::vector<Property> properties_;
  double delay_ = 0;
  double wait_ = 0;  // what is left of the delay before the current cycle
  double elapsed_ = 0;
  int cycle_ = 0;  // cycles finished
  int repeatCount_ = 1;
  double repeatDelay_ = 0;
  bool reverse_ = false;
  bool backwards_ = false;  // the current cycle runs from the end values to the start values
  bool started_ = false;
  bool complete_ = false;
  Callback onStart_, onUpdate_, onRepeat_, onComplete_;
  std::shared_ptr<Tween> nextTween_;
};

}  // namespace platform::display
