#pragma once

#include <cstdint>

namespace platform::runtime {
class Scheduler;
}

namespace app {

// Decides frame by frame whether a costly per-frame job should sit this frame out:
// when the last frame took longer than the deadline, after enough rendered frames
// and not too many skipped ones in a row. The clock and the frame rate are the run's scheduler's.
class AutoSkip {
 public:
  struct Options {
    double deadLineRate = 1.2;
    std::int32_t minContiguousFrames = 1;
    std::int32_t maxContiguousSkips = 1;
  };

  explicit AutoSkip(const platform::runtime::Scheduler& clock) : AutoSkip(clock, Options{}) {}
  AutoSkip(const platform::runtime::Scheduler& clock, Options options);

  bool requestFrameSkip();

  std::int32_t deadLine() const { return deadLine_; }
  std::int32_t framesRendered() const { return framesRendered_; }
  std::int32_t framesSkipped() const { return framesSkipped_; }

 private:
  const platform::runtime::Scheduler* clock_;
  std::int32_t deadLine_;  // ms a frame may take before the next one is a candidate for skipping
  std::int32_t minContiguousFrames_;
  std::int32_t maxContiguousSkips_;
  std::int32_t framesRendered_ = 0;
  std::int32_t framesSkipped_ = 0;
  std::int32_t lastTimer_ = 0;
};

}  // namespace app
