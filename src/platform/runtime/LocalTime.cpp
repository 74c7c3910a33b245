#include "platform/runtime/LocalTime.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace platform::runtime {
namespace {

// The runtime's dates reach 100 million days either side of 1970.
constexpr double kMaxEpochMs = 8.64e15;

}  // namespace

LocalTime LocalTime::fromEpochMs(double epochMs) {
  LocalTime t;
  if (!std::isfinite(epochMs) || std::fabs(epochMs) > kMaxEpochMs) {
    t.valid = false;
    return t;
  }
  const double wholeMs = std::floor(epochMs);
  const double secs = std::floor(wholeMs / 1000);
  const auto stamp = static_cast<std::time_t>(secs);
  std::tm tm{};
  if (localtime_r(&stamp, &tm) == nullptr) {
    t.valid = false;
    return t;
  }
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hours = tm.tm_hour;
  t.minutes = tm.tm_min;
  t.seconds = tm.tm_sec;
  t.milliseconds = static_cast<int>(wholeMs - secs * 1000);
  t.weekday = tm.tm_wday;
  return t;
}

double LocalTime::toEpochMs() const {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (!valid) return nan;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hours;
  tm.tm_min = minutes;
  tm.tm_sec = seconds;
  tm.tm_isdst = -1;  // let the zone's rules say whether summer time applies
  const std::tm asked = tm;
  const std::time_t stamp = std::mktime(&tm);
  if (stamp == static_cast<std::time_t>(-1)) {
    // -1 is also one second before 1970 UTC; only then does breaking it give these fields back.
    std::tm check{};
    const std::time_t minusOne = -1;
    if (localtime_r(&minusOne, &check) == nullptr || check.tm_year != asked.tm_year || check.tm_mon != asked.tm_mon ||
        check.tm_mday != asked.tm_mday || check.tm_hour != asked.tm_hour || check.tm_min != asked.tm_min ||
        check.tm_sec != asked.tm_sec) {
      return nan;
    }
  }
  const double ms = static_cast<double>(stamp) * 1000 + milliseconds;
  return std::fabs(ms) > kMaxEpochMs ? nan : ms;
}

}  // namespace platform::runtime
