#pragma once

#include <memory>

namespace platform::runtime {
class Scheduler;
}

namespace platform::qt {

// Drives the run clock from the Qt event loop: one precise single-shot timer,
// armed for the scheduler's next due time and stopped when nothing is due (the
// loop then sleeps), and a monotonic clock that says how far to advance. The
// only place where real time is read.
class QtTimeSource {
 public:
  explicit QtTimeSource(runtime::Scheduler& scheduler);
  ~QtTimeSource();
  QtTimeSource(const QtTimeSource&) = delete;
  QtTimeSource& operator=(const QtTimeSource&) = delete;

  // Starts the clock at the scheduler's current time and arms the timer.
  void start();
  // Milliseconds of real time on the scheduler's time line.
  double elapsedMs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt
