#include "app/utils/AutoSkip.h"

#include <cmath>

#include "platform/runtime/Scheduler.h"

namespace app {
namespace {

// Rounding noise of the division must not push an exact deadline (20 ms at 60 fps) up by one.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

AutoSkip::AutoSkip(const platform::runtime::Scheduler& clock, Options options)
    : clock_(&clock),
      deadLine_(static_cast<std::int32_t>(std::ceil(1000.0 * options.deadLineRate / clock.frameRate() - kRoundingSlack))),
      minContiguousFrames_(options.minContiguousFrames),
      maxContiguousSkips_(options.maxContiguousSkips) {}

bool AutoSkip::requestFrameSkip() {
  const auto now = static_cast<std::int32_t>(clock_->now());
  const std::int32_t passed = now - lastTimer_;
  const bool skip =
      passed > deadLine_ && framesRendered_ >= minContiguousFrames_ && framesSkipped_ < maxContiguousSkips_;
  if (skip) {
    framesRendered_ = 0;
    ++framesSkipped_;
  } else {
    framesSkipped_ = 0;
    ++framesRendered_;
  }
  lastTimer_ = now;
  return skip;
}

}  // namespace app
