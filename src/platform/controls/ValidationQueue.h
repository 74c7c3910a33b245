#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class Display;
}

namespace platform::controls {

class Control;

// Invalid controls wait here until the frame validates them, parents before
// children; a control invalidated while the queue runs is validated in the
// same run. One queue serves a display; it hooks itself into the display's
// frame, before the paint decision.
class ValidationQueue {
 public:
  explicit ValidationQueue(display::Display& display);
  ~ValidationQueue();
  ValidationQueue(const ValidationQueue&) = delete;
  ValidationQueue& operator=(const ValidationQueue&) = delete;

  // The queue of the current display, made on first use; null without a display.
  static ValidationQueue* current();

  void add(Control& control);
  void remove(const Control& control);
  // Validates everything queued now.
  void validateNow();
  bool isValidating() const { return validating_; }
  bool isEmpty() const { return queue_.empty(); }

 private:
  display::Display& display_;
  std::uint64_t frameHandler_ = 0;
  std::vector<std::weak_ptr<Control>> queue_;
  bool validating_ = false;
};

}  // namespace platform::controls
