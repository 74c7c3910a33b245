#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Scheduler.h"

namespace platform::testing {

// Dialogs a test answers. Every request is recorded. An answer scripted ahead
// is given on the scheduler's next turn; without one the request waits until
// the test answers it (oldest first), and the answer is given at once.
class FakeDialogs : public runtime::Dialogs {
 public:
  explicit FakeDialogs(runtime::Scheduler& scheduler) : scheduler_(scheduler) {}

  bool hasDatePicker() const override { return hasDatePicker_; }
  void pickDate(std::optional<runtime::CalendarDate> start, DateAnswer answered) override;
  void alert(const runtime::Alert& alert, AlertAnswer answered) override;

  void setHasDatePicker(bool has) { hasDatePicker_ = has; }
  // Answers for requests still to come, in turn; nothing stands for cancel or close.
  void scriptDate(std::optional<runtime::CalendarDate> answer) { scriptedDates_.push_back(answer); }
  void scriptAlert(std::optional<std::size_t> answer) { scriptedAlerts_.push_back(answer); }

  // Answers the oldest waiting request of that kind; false when none waits.
  bool answerDate(std::optional<runtime::CalendarDate> answer);
  bool answerAlert(std::optional<std::size_t> answer);

  // What was asked, oldest first.
  const std::vector<std::optional<runtime::CalendarDate>>& datePickers() const { return datePickers_; }
  const std::vector<runtime::Alert>& alerts() const { return alerts_; }
  std::size_t waitingDates() const { return waitingDates_.size(); }
  std::size_t waitingAlerts() const { return waitingAlerts_.size(); }

 private:
  runtime::Scheduler& scheduler_;
  bool hasDatePicker_ = true;
  std::deque<std::optional<runtime::CalendarDate>> scriptedDates_;
  std::deque<std::optional<std::size_t>> scriptedAlerts_;
  std::deque<DateAnswer> waitingDates_;
  std::deque<AlertAnswer> waitingAlerts_;
  std::vector<std::optional<runtime::CalendarDate>> datePickers_;
  std::vector<runtime::Alert> alerts_;
};

}  // namespace platform::testing
