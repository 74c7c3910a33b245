#pragma once

#include <functional>

#include "platform/display/Animatable.h"

namespace platform::display {

// Calls a function once a delay has passed on the juggler's clock, once or a
// number of times (0: without end). Cancelling stops it for good; the juggler
// lets go of it at its next advance.
class DelayedCall : public Animatable {
 public:
  DelayedCall(std::function<void()> fn, double delaySeconds);

  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }

  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count) { repeatCount_ = count < 0 ? 1 : count; }
  double totalTime() const { return delay_; }
  double currentTime() const { return elapsed_; }
  int callCount() const { return calls_; }

  void advanceTime(double seconds) override;
  bool isComplete() const override;

 private:
  std::function<void()> fn_;
  double delay_;
  double elapsed_ = 0;
  int repeatCount_ = 1;
  int calls_ = 0;
  bool cancelled_ = false;
};

}  // namespace platform::display
