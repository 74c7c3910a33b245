/*
 * Checks, prints and reads calendar days. parse() splits the text at its first two hyphens and
 * needs a number in each part; isValid() then has the last word on ranges, so a date it returns
 * exists.
 */
#include "platform/runtime/CalendarDate.h"

#include <charconv>
#include <cstdio>

namespace platform::runtime {
namespace {
// The whole text must be used up, so "6x" fails. A leading minus is accepted by from_chars: "-5"
// passes here and is turned down later by isValid().
bool readNumber(std::string_view s, int& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// The month must be 1 to 12, as it indexes the table; isValid() tests that first. February has 28
// days in 1900 and 29 in 2000.
int daysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

bool CalendarDate::isValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(year, month);
}

std::string CalendarDate::toString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
  const std::size_t first = text.find('-');
  const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view y = text.substr(0, first);
  const std::string_view m = text.substr(first + 1, second - first - 1);
  const std::string_view d = text.substr(second + 1);
  CalendarDate date;
  if (y.size() != 4 || m.size() > 2 || d.size() > 2) return std::nullopt;
  if (!readNumber(y, date.year) || !readNumber(m, date.month) || !readNumber(d, date.day)) return std::nullopt;
  if (!date.isValid()) return std::nullopt;
  return date;
}

}  // namespace platform::runtime
