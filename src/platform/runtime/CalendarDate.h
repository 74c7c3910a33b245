#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

// A day of the calendar, without a time or a time zone: what a date picker gives.
struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length

  bool isValid() const;
  // "2014-06-30"
  std::string toString() const;
  // Reads "YYYY-MM-DD" (one or two digits for month and day); nothing for any
  // other text or a day the calendar does not have.
  static std::optional<CalendarDate> parse(std::string_view text);

  bool operator==(const CalendarDate&) const = default;
};

}  // namespace platform::runtime
