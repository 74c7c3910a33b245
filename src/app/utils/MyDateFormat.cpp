/*
 * Turns moments and durations into display text. The date methods convert epoch milliseconds to a
 * LocalTime, give up with an empty text when it is not valid, and join its fields through
 * datePart, timePart and two. The duration methods taking seconds meet in clockText, which splits
 * the count and decides which zero parts are shown; the WithDay variants first take whole days off
 * and put them in front. No state is kept between calls.
 */
#include "app/utils/MyDateFormat.h"

#include <array>
#include <cmath>

#include "app/utils/MyString.h"

namespace app {
namespace {

using platform::runtime::LocalTime;

constexpr std::int64_t kMinuteSeconds = 60;
constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kMonthSeconds = 30 * kDaySeconds;
constexpr std::int64_t kYearSeconds = 365 * kDaySeconds;
constexpr double kDayMs = 86400000.0;

// Both weekday tables begin with Sunday because the weekday number indexes them directly; moving
// an entry would shift the printed names.
constexpr std::array<std::string_view, 7> kWeekNames{"星期日", "星期一", "星期二", "星期三",
                                                      "星期四", "星期五", "星期六"};
constexpr std::array<std::string_view, 7> kEnglishDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kEnglishMonths{"January", "February", "March",     "April",
                                                           "May",     "June",     "July",      "August",
                                                           "September", "October", "November", "December"};

// The clamp comes before the unsigned cast, where a negative number would otherwise wrap to a huge
// one.
std::string two(int n) { return MyString::addZero(2, static_cast<std::uint64_t>(std::max(n, 0))); }

std::string datePart(const LocalTime& t, std::string_view sep) {
  return std::to_string(t.year) + std::string(sep) + two(t.month) + std::string(sep) + two(t.day);
}

std::string timePart(const LocalTime& t) { return two(t.hours) + ":" + two(t.minutes) + ":" + two(t.seconds); }

std::string number(std::int64_t n) { return std::to_string(n); }

// The hour, minute and (when withSeconds) second parts of a duration, joined by the rules of the clock texts.
std::string clockText(std::int64_t total, std::string_view hourStr, std::string_view minuteStr,
                      std::string_view secondStr, bool isAddZero, bool withSeconds) {
  total = std::max<std::int64_t>(total, 0);  // a countdown past its end shows zero
  // Hours are not capped at 24: 3725 splits into 1, 2 and 5, while 90000 gives 25 hours. Callers
  // that show days must pass only the remainder of a day.
  const std::int64_t h = total / kHourSeconds;
  const std::int64_t m = (total % kHourSeconds) / kMinuteSeconds;
  const std::int64_t s = total % kMinuteSeconds;
  const auto padded = [isAddZero](std::int64_t n) {
    return isAddZero ? MyString::addZero(2, static_cast<std::uint64_t>(n)) : number(n);
  };
  // The hour is not padded even with isAddZero, and at zero it disappears together with its
  // suffix.
  const std::string hourPart = h > 0 ? number(h) + std::string(hourStr) : std::string();
  const std::string minutePart = padded(m) + std::string(minuteStr);
  const std::string secondPart = withSeconds ? padded(s) + std::string(secondStr) : std::string();
  if (isAddZero) {
    // In padded mode a zero minute is dropped only when there is no hour either: 45 gives "45",
    // but 3605 gives "1:00:05". Zero seconds still print "00"; without seconds, secondPart is
    // empty and so is the result.
    if (h == 0 && m == 0) return secondPart;
    return hourPart + minutePart + secondPart;
  }
  std::string out = hourPart;
  // In unpadded mode a zero part goes along with its suffix, so exactly one hour leaves the hour
  // part alone and a total of 0 gives an empty text.
  if (m > 0) out += minutePart;
  if (withSeconds && s > 0) out += secondPart;
  return out;
}

// Takes the full duration for counting days, while `rest` must already be the text of what remains
// after them. With the default suffixes 90061 seconds become "1天" followed by "1小时01分01秒"; below
// one day `rest` is returned alone.
std::string withDays(std::int64_t total, std::string_view dayStr, const std::string& rest) {
  const std::int64_t d = std::max<std::int64_t>(total, 0) / kDaySeconds;
  return d > 0 ? number(d) + std::string(dayStr) + rest : rest;
}

}  // namespace

std::string MyDateFormat::getDateStringByDate3(double epochMs) {
  const LocalTime t = LocalTime::fromEpochMs(epochMs);
  return t.valid ? datePart(t, "-") : std::string();
}

std::string MyDateFormat::getDateStringByDate4(double epochMs) {
  const LocalTime t = LocalTime::fromEpochMs(epochMs);
  return t.valid ? datePart(t, "-") + " " + timePart(t) : std::string();
}

std::string MyDateFormat::getDateStringByDate5(double epochMs) {
  const LocalTime t = LocalTime::fromEpochMs(epochMs);
  if (!t.valid) return {};
  return std::to_string(t.year) + "年" + two(t.month) + "月" + two(t.day) + "日";
}

std::string MyDateFormat::getDateStringByDate2(double epochMs) {
  const LocalTime t = LocalTime::fromEpochMs(epochMs);
  return t.valid ? timePart(t) + " " + two(t.month) + "/" + two(t.day) : std::string();
}

std::string MyDateFormat::getDateStringByTime(double epochMs) {
  const LocalTime t = LocalTime::fromEpochMs(epochMs);
  return t.valid ? timePart(t) : std::string();
}

std::string MyDateFormat::getDateStringByDate(double epochMs) {
  const LocalTime t = LocalTime::fromEpochMs(epochMs);
  // Has to precede the table lookups below, which use the weekday and month of t as indexes.
  if (!t.valid) return {};
  // Maps 0 to 12 and 13 to 1, so midnight reads 12 AM and noon 12 PM.
  const int hour12 = t.hours % 12 == 0 ? 12 : t.hours % 12;
  return std::string(kEnglishDays[t.weekday]) + ", " + std::string(kEnglishMonths[t.month - 1]) + " " +
         std::to_string(t.day) + ", " + std::to_string(t.year) + " " + std::to_string(hour12) + ":" +
         two(t.minutes) + ":" + two(t.seconds) + (t.hours < 12 ? " AM" : " PM");
}

// The comparisons are strict, so a unit starts only after its exact length has passed: 3600
// seconds still read "60分钟前", and 3601 read "1小时前". A negative duration falls through to the last
// line.
std::string MyDateFormat::getDifferenceDataStringByInt(std::int64_t ms) {
  const std::int64_t s = ms / 1000;  // whole seconds, the fraction dropped
  if (s > kYearSeconds) return number(s / kYearSeconds) + "年前";
  if (s > kMonthSeconds) return number(s / kMonthSeconds) + "月前";
  if (s > kDaySeconds) return number(s / kDaySeconds) + "天前";
  if (s > kHourSeconds) return number(s / kHourSeconds) + "小时前";
  if (s > kMinuteSeconds) return number(s / kMinuteSeconds) + "分钟前";
  return "刚刚";
}

std::string MyDateFormat::getTimeStringBySecond(std::int64_t seconds, std::string_view hourStr,
                                                std::string_view minuteStr, std::string_view secondStr,
                                                bool isAddZero) {
  return clockText(seconds, hourStr, minuteStr, secondStr, isAddZero, true);
}

std::string MyDateFormat::getTimeStringByMinute(std::int64_t seconds, std::string_view hourStr,
                                                std::string_view minuteStr, bool isAddZero) {
  return clockText(seconds, hourStr, minuteStr, {}, isAddZero, false);
}

std::string MyDateFormat::getTimeStringByMinuteWithDay(std::int64_t seconds, std::string_view dayStr,
                                                       std::string_view hourStr, std::string_view minuteStr) {
  // The remainder keeps the hours below 24, since withDays writes the whole days itself. Clamping
  // first keeps a negative input from giving a negative remainder.
  const std::int64_t rest = std::max<std::int64_t>(seconds, 0) % kDaySeconds;
  return withDays(seconds, dayStr, getTimeStringByMinute(rest, hourStr, minuteStr, true));
}

std::string MyDateFormat::getTimeStringBySecondWithDay(std::int64_t seconds, std::string_view dayStr,
                                                       std::string_view hourStr, std::string_view minuteStr,
                                                       std::string_view secondStr) {
  const std::int64_t rest = std::max<std::int64_t>(seconds, 0) % kDaySeconds;
  return withDays(seconds, dayStr, getTimeStringBySecond(rest, hourStr, minuteStr, secondStr, true));
}

std::string MyDateFormat::getTimeStringByMillisecond(double ms) {
  // Past what 64-bit counts hold there is no duration to write.
  if (!std::isfinite(ms) || std::fabs(ms) > 9.0e18) return {};
  // Exactly one day is not above the limit and goes on to the clock form, giving "24:00:00";
  // 90000000 ms give "1天", the rest of the day dropped.
  if (ms > kDayMs) return number(static_cast<std::int64_t>(std::floor(ms / kDayMs))) + "天";
  // Adding a half before floor rounds to the nearest second: 1500 ms become 2 and print "02".
  return getTimeStringBySecond(static_cast<std::int64_t>(std::floor(ms / 1000 + 0.5)));
}

std::string MyDateFormat::getChineseWeekLable(const LocalTime& date) {
  if (!date.valid || date.weekday < 0 || date.weekday > 6) return {};
  return std::string(kWeekNames[static_cast<std::size_t>(date.weekday)]);
}

std::string MyDateFormat::getChineseWeekLable(double weekday) {
  // Written as a negated range test so that NaN, which fails both comparisons, is turned away
  // before the cast to an index. The floor test rejects fractions such as 2.5.
  if (!(weekday >= 0 && weekday <= 6) || std::floor(weekday) != weekday) return {};
  return std::string(kWeekNames[static_cast<std::size_t>(weekday)]);
}

}  // namespace app
