/*
 * Records each dialog request, then either pairs it with the next scripted answer or queues its
 * callback for the test to answer. Dates and alerts have separate queues, each served first in,
 * first out.
 */
#include "platform/testing/FakeDialogs.h"

#include <utility>

#include "platform/runtime/Diagnostics.h"

namespace platform::testing {

void FakeDialogs::pickDate(std::optional<runtime::CalendarDate> start, DateAnswer answered) {
  datePickers_.push_back(start);
  if (scriptedDates_.empty()) {
    waitingDates_.push_back(std::move(answered));
    return;
  }
  // The answer is taken now, not when the timer fires, so two requests in one turn get different
  // answers. Requests already waiting are not served by scripts.
  const auto answer = scriptedDates_.front();
  scriptedDates_.pop_front();
  scheduler_.setTimeout(0, [answered = std::move(answered), answer] {
    if (answered) answered(answer);
  });
}

void FakeDialogs::alert(const runtime::Alert& alert, AlertAnswer answered) {
  alerts_.push_back(alert);
  if (scriptedAlerts_.empty()) {
    waitingAlerts_.push_back(std::move(answered));
    return;
  }
  const auto answer = scriptedAlerts_.front();
  scriptedAlerts_.pop_front();
  scheduler_.setTimeout(0, [answered = std::move(answered), answer] {
    if (answered) answered(answer);
  });
}

bool FakeDialogs::answerDate(std::optional<runtime::CalendarDate> answer) {
  if (waitingDates_.empty()) return false;
  // The callback leaves the queue before it runs, so it may open another dialog without disturbing
  // this one.
  DateAnswer answered = std::move(waitingDates_.front());
  waitingDates_.pop_front();
  if (answered) runtime::guarded("date picker", [&] { answered(answer); });
  return true;
}

bool FakeDialogs::answerAlert(std::optional<std::size_t> answer) {
  if (waitingAlerts_.empty()) return false;
  AlertAnswer answered = std::move(waitingAlerts_.front());
  waitingAlerts_.pop_front();
  if (answered) runtime::guarded("alert", [&] { answered(answer); });
  return true;
}

}  // namespace platform::testing
