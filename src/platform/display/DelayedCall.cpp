#include "platform/display/DelayedCall.h"

#include <algorithm>

#include "platform/runtime/Diagnostics.h"

namespace platform::display {
namespace {
// As for tweens: summed frame times may fall a rounding short of the delay.
constexpr double kTimeSlack = 1e-9;
}  // namespace

DelayedCall::DelayedCall(std::function<void()> fn, double delaySeconds)
    : fn_(std::move(fn)), delay_(std::max(0.0, delaySeconds)) {}

bool DelayedCall::isComplete() const { return cancelled_ || (repeatCount_ != 0 && calls_ >= repeatCount_); }

void DelayedCall::advanceTime(double seconds) {
  double left = std::max(0.0, seconds);
  while (!isComplete()) {
    if (left + kTimeSlack < delay_ - elapsed_) {
      elapsed_ += left;
      return;
    }
    left = std::max(0.0, left - (delay_ - elapsed_));
    elapsed_ = delay_;
    ++calls_;
    if (fn_) runtime::guarded("delayed call", fn_);
    if (isComplete()) return;
    elapsed_ = 0;
    // A repeating call without delay runs once per advance, not forever.
    if (left <= 0 || delay_ <= 0) return;
  }
}

}  // namespace platform::display
