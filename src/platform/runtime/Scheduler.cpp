/*
 * Runs timers and frame ticks by due time as advanceTo() moves the time forward. Timers sit in a
 * map ordered by due time, then id; a second map from id to due time lets cancel() rebuild that
 * key, so the two must change together. Frames are a single next time beside the queue, which
 * counts only while a listener is active.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Diagnostics.h"

namespace platform::runtime {
// During an advance this is the time of the timer or frame being run, not the clock's; the max
// keeps it from going back.
double Scheduler::now() const {
  if (clock_ && !advancing_) now_ = std::max(now_, clock_());
  return now_;
}

TimerId Scheduler::setTimeout(double delayMs, Callback fn) {
  const TimerId id = nextId_++;
  // A negative delay counts as 0. A callback that sets such a timer has it run within the same
  // advance.
  const double due = now() + std::max(0.0, delayMs);
  queue_.emplace(Key{due, id}, Timer{0, std::move(fn)});
  dueOf_[id] = due;
  notifyChanged();
  return id;
}

TimerId Scheduler::setInterval(double periodMs, Callback fn) {
  const TimerId id = nextId_++;
  // At least 1 ms, because a period of 0 marks a one-shot timer.
  const double period = std::max(1.0, periodMs);
  const double due = now() + period;
  queue_.emplace(Key{due, id}, Timer{period, std::move(fn)});
  dueOf_[id] = due;
  notifyChanged();
  return id;
}

void Scheduler::cancel(TimerId id) {
  auto it = dueOf_.find(id);
  if (it == dueOf_.end()) return;
  queue_.erase(Key{it->second, id});
  dueOf_.erase(it);
  notifyChanged();
}

bool Scheduler::isPending(TimerId id) const { return dueOf_.count(id) != 0; }

void Scheduler::setFrameRate(double fps) {
  if (fps <= 0) return;
  frameRate_ = fps;
  // Counts from the last frame: after one at 100 ms, 50 fps puts the next at 120.
  nextFrame_ = lastFrame_ + 1000.0 / fps;
  notifyChanged();
}

// Without this, a pause would leave nextFrame_ in the past and the idle time would be replayed as
// frames.
void Scheduler::restartFrames() {
  lastFrame_ = now();
  nextFrame_ = lastFrame_ + 1000.0 / frameRate_;
}

TimerId Scheduler::addFrameListener(FrameListener fn) {
  const TimerId id = nextId_++;
  if (activeFrameListeners_ == 0) restartFrames();
  frameListeners_.push_back(FrameEntry{id, std::move(fn), true});
  ++activeFrameListeners_;
  notifyChanged();
  return id;
}

void Scheduler::removeFrameListener(TimerId id) {
  auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                         [id](const auto& e) { return e.id == id && e.fn; });
  if (it == frameListeners_.end()) return;
  if (it->active) --activeFrameListeners_;
  it->active = false;
  it->fn = nullptr;  // erased after the running frame
  notifyChanged();
}

void Scheduler::setFrameListenerActive(TimerId id, bool active) {
  auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                         [id](const auto& e) { return e.id == id && e.fn; });
  if (it == frameListeners_.end() || it->active == active) return;
  if (active && activeFrameListeners_ == 0) restartFrames();
  it->active = active;
  activeFrameListeners_ += active ? 1 : -1;
  notifyChanged();
}

void Scheduler::runFrame() {
  const double passed = now_ - lastFrame_;
  lastFrame_ = now_;
  // Listeners added during the frame wait for the next one.
  const size_t count = frameListeners_.size();
  for (size_t i = 0; i < count && i < frameListeners_.size(); ++i) {
    if (!frameListeners_[i].active) continue;
    // As small as a function's own buffer, so that wrapping it takes no memory.
    const FrameListener* listener = &frameListeners_[i].fn;
    guarded("enterFrame", [listener, passed] {
      const FrameListener fn = *listener;  // copied first: listeners added now may move the list
      if (fn) fn(passed);
    });
  }
  std::erase_if(frameListeners_, [](const auto& e) { return !e.fn; });
}

void Scheduler::advanceTo(double timeMs) {
  const double framePeriod = 1000.0 / frameRate_;
  // Skips to the last frame time not after timeMs, keeping the rhythm. With a 20 ms period, a
  // limit of 2, nextFrame_ at 100 and timeMs at 250, the lag of 150 exceeds 40, so nextFrame_
  // becomes 240 and one frame runs.
  if (frameCatchUpLimit_ > 0 && wantsFrames() && timeMs - nextFrame_ > frameCatchUpLimit_ * framePeriod) {
    nextFrame_ = timeMs - std::fmod(timeMs - nextFrame_, framePeriod);
  }
  // Only the outermost call clears the flag, so a nested advance does not put now() back on the
  // clock too early.
  const bool outer = !advancing_;
  advancing_ = true;
  while (true) {
    const bool haveTimer = !queue_.empty() && queue_.begin()->first.due <= timeMs;
    const bool haveFrame = wantsFrames() && nextFrame_ <= timeMs;
    if (!haveTimer && !haveFrame) break;
    if (haveTimer && (!haveFrame || queue_.begin()->first.due <= nextFrame_)) {
      auto node = queue_.extract(queue_.begin());
      const Key key = node.key();
      now_ = std::max(now_, key.due);
      // The next due time counts from the planned one, so delays do not add up: a period of 100
      // set at 0 and advanced to 350 runs at 100, 200 and 300, then waits at 400.
      if (node.mapped().period > 0) {
        // The node goes back as it is, so a repeating timer needs no memory to stay queued.
        const double due = key.due + node.mapped().period;
        node.key() = Key{due, key.id};
        const auto queued = queue_.insert(std::move(node)).position;
        dueOf_[key.id] = due;
        // The copy (the callback may cancel its own timer) can fail for memory like the call: both inside the guard.
        guarded("timer", [&queued] {
          const Callback fn = queued->second.fn;
          fn();
        });
      } else {
        // Forgotten before it runs, so isPending() is already false inside the callback; the
        // extracted node keeps the function alive.
        dueOf_.erase(key.id);
        guarded("timer", node.mapped().fn);
      }
    } else {
      now_ = std::max(now_, nextFrame_);
      nextFrame_ += 1000.0 / frameRate_;
      runFrame();
    }
  }
  if (outer) advancing_ = false;
  now_ = std::max(now_, timeMs);
  notifyChanged();
}

std::optional<double> Scheduler::nextDue() const {
  std::optional<double> due;
  if (!queue_.empty()) due = queue_.begin()->first.due;
  if (wantsFrames()) due = due ? std::min(*due, nextFrame_) : nextFrame_;
  return due;
}

void Scheduler::notifyChanged() {
  if (scheduleChanged_) scheduleChanged_();
}

void TimerSlot::replace(double delayMs, Scheduler::Callback fn) {
  cancel();
  id_ = scheduler_->setTimeout(delayMs, std::move(fn));
}

void TimerSlot::replaceRepeating(double periodMs, Scheduler::Callback fn) {
  cancel();
  id_ = scheduler_->setInterval(periodMs, std::move(fn));
}

void TimerSlot::cancel() {
  // Timer ids start at 1, so 0 can mean an empty slot.
  if (id_ != 0) scheduler_->cancel(id_);
  id_ = 0;
}

}  // namespace platform::runtime
