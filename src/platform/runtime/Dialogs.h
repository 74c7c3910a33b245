#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/CalendarDate.h"

namespace platform::runtime {

// An alert with a row of buttons; the answer is the index of the one chosen.
struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

// The device's own dialogs: a date picker and an alert with buttons. Both are
// asynchronous: the answer comes later on the loop, never inside the call, and
// the run goes on while a dialog is open.
class Dialogs {
 public:
  // The picked day, or nothing when the picker was cancelled.
  using DateAnswer = std::function<void(std::optional<CalendarDate>)>;
  // The chosen button's index, or nothing when the alert was closed without one.
  using AlertAnswer = std::function<void(std::optional<std::size_t>)>;

  virtual ~Dialogs() = default;

  virtual bool hasDatePicker() const = 0;
  // Opens on `start` when given (else on a day the backend chooses).
  virtual void pickDate(std::optional<CalendarDate> start, DateAnswer answered) = 0;
  virtual void alert(const Alert& alert, AlertAnswer answered) = 0;
};

}  // namespace platform::runtime
