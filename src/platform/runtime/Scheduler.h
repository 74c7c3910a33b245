#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform::runtime {

using TimerId = std::uint64_t;

// The one clock of a run: milliseconds since start, one-shot and repeating
// timers, and frame ticks at the stage frame rate. It keeps no time of its own:
// a time source (the Qt event loop, or a test's virtual clock) moves it forward
// with advanceTo(), and it runs what fell due in time order, each callback
// guarded so that a throwing handler is logged and the run goes on.
class Scheduler {
 public:
  using Callback = std::function<void()>;
  using FrameListener = std::function<void(double passedMs)>;

  static constexpr double kDefaultFrameRate = 60.0;

  // Outside an advance, a scheduler with a clock reads it, so that a timer set
  // or a touch taken while nothing was due (an idle app) is not dated in the past.
  double now() const;
  // The real-time source's clock; none (virtual clocks) keeps time still between advances.
  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

  TimerId setTimeout(double delayMs, Callback fn);
  TimerId setInterval(double periodMs, Callback fn);
  // Cancelling an unknown or finished timer is a no-op; a timer cancelled
  // from inside another callback of the same advance does not run.
  void cancel(TimerId id);
  bool isPending(TimerId id) const;

  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  // Frame listeners run once per frame, in the order they were added, with the
  // milliseconds since the previous frame. Frames fall due only while at least
  // one listener is active, so an app with nothing to animate sleeps; frames
  // that start again after a pause count their time from the restart.
  TimerId addFrameListener(FrameListener fn);
  void removeFrameListener(TimerId id);
  // An inactive listener keeps its place in the order but is not called and asks for no frame.
  void setFrameListenerActive(TimerId id, bool active);
  bool wantsFrames() const { return activeFrameListeners_ > 0; }

  // Runs every timer and frame due at or before `timeMs`, in time order (timers
  // before the frame of the same instant), setting now() to each one's time.
  void advanceTo(double timeMs);
  // When the next timer or frame falls due, or nothing when none is waiting.
  std::optional<double> nextDue() const;

  // A real-time source that fell far behind (a stalled loop) may skip frames
  // instead of replaying each one: at most this many frame periods are caught
  // up per advance. 0, the default, replays every frame (virtual clocks).
  void setFrameCatchUpLimit(int frames) { frameCatchUpLimit_ = frames; }

  // The time source listens here to re-arm itself when the next due time moves.
  void setScheduleChanged(Callback fn) { scheduleChanged_ = std::move(fn); }

 private:
  struct Timer {
    double period = 0;  // 0: one-shot
    Callback fn;
  };
  struct Key {
    double due;
    TimerId id;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && id < o.id); }
  };

  struct FrameEntry {
    TimerId id;
    FrameListener fn;
    bool active = true;
  };

  void notifyChanged();
  void runFrame();
  void restartFrames();

  mutable double now_ = 0;
  std::function<double()> clock_;
  bool advancing_ = false;
  int activeFrameListeners_ = 0;
  TimerId nextId_ = 1;
  std::map<Key, Timer> queue_;
  std::map<TimerId, double> dueOf_;
  double frameRate_ = kDefaultFrameRate;
  double nextFrame_ = 1000.0 / kDefaultFrameRate;
  double lastFrame_ = 0;
  std::vector<FrameEntry> frameListeners_;
  Callback scheduleChanged_;
  int frameCatchUpLimit_ = 0;
};

// Holds at most one pending timer and cancels it on replace and on destruction,
// so an owner can capture `this` in the callback safely.
class TimerSlot {
 public:
  explicit TimerSlot(Scheduler& scheduler) : scheduler_(&scheduler) {}
  TimerSlot(const TimerSlot&) = delete;
  TimerSlot& operator=(const TimerSlot&) = delete;
  ~TimerSlot() { cancel(); }

  void replace(double delayMs, Scheduler::Callback fn);
  void replaceRepeating(double periodMs, Scheduler::Callback fn);
  void cancel();
  bool isPending() const { return id_ != 0 && scheduler_->isPending(id_); }

 private:
  Scheduler* scheduler_;
  TimerId id_ = 0;
};

}  // namespace platform::runtime
