/*
 * Checks the Chinese and English texts made from moments, ages and durations. Three of the tests
 * walk a table of inputs and expected texts, so a new case is one new row; the weekday test makes
 * its calls directly. Moments are built from local calendar fields, ages are milliseconds and
 * durations are mostly seconds. The expected texts pin padding, rounding and the exact point where
 * one unit gives way to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "app/utils/MyDateFormat.h"
#include "platform/runtime/LocalTime.h"

using app::MyDateFormat;
using platform::runtime::LocalTime;

namespace {

// A moment given in the device's local time, so the tests hold in any time zone.
double localMs(int year, int month, int day, int hours, int minutes, int seconds) {
  // Months count from 1 here: month 3 with day 5 is expected to print as March 5.
  LocalTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hours = hours;
  t.minutes = minutes;
  t.seconds = seconds;
  return t.toEpochMs();
}

constexpr std::int64_t kSecond = 1000;
// The 64-bit type carries into the products below: 365 * kDay is 31,536,000,000, far beyond a
// 32-bit int.
constexpr std::int64_t kDay = 86400 * kSecond;

}  // namespace

TEST(MyDateFormat, DateTexts) {
  const double morning = localMs(2014, 3, 5, 8, 7, 9);
  const double evening = localMs(2014, 12, 25, 23, 59, 0);
  struct Case {
    // A plain function pointer lets one loop drive formatters that share the signature
    // text-from-double.
    std::string (*format)(double);
    double at;
    std::string expected;
  };
  // Single-digit fields show which formats pad: the English one prints 8:07:09, the others
  // 08:07:09. Five past midnight must read 12:05 AM, and a moment that is not finite gives an
  // empty text.
  const Case cases[] = {
      {MyDateFormat::getDateStringByDate3, morning, "2014-03-05"},
      {MyDateFormat::getDateStringByDate4, morning, "2014-03-05 08:07:09"},
      {MyDateFormat::getDateStringByDate5, morning, "2014年03月05日"},
      {MyDateFormat::getDateStringByDate2, morning, "08:07:09 03/05"},
      {MyDateFormat::getDateStringByTime, morning, "08:07:09"},
      {MyDateFormat::getDateStringByDate, morning, "Wednesday, March 5, 2014 8:07:09 AM"},
      {MyDateFormat::getDateStringByDate4, evening, "2014-12-25 23:59:00"},
      {MyDateFormat::getDateStringByDate, evening, "Thursday, December 25, 2014 11:59:00 PM"},
      {MyDateFormat::getDateStringByDate, localMs(2014, 1, 1, 0, 5, 0), "Wednesday, January 1, 2014 12:05:00 AM"},
      {MyDateFormat::getDateStringByDate3, std::nan(""), ""},
      {MyDateFormat::getDateStringByDate4, INFINITY, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.format(c.at), c.expected) << c.expected;
}

TEST(MyDateFormat, RelativeAgeBoundariesReachMonthsAndYears) {
  struct Case {
    std::int64_t ms;
    std::string expected;
  };
  // A unit is taken only once the age is above its limit, so 3600 seconds is still 60 minutes and
  // 3601 becomes one hour. Months are 30 days and years 365, cut down: 200 / 30 is 6.67 and gives
  // 6, while exactly 365 days gives 12 months.
  const Case cases[] = {
      {0, "刚刚"},
      {-5 * kSecond, "刚刚"},
      {60 * kSecond, "刚刚"},  // strict comparisons: exactly a minute is still "just now"
      {60 * kSecond + 999, "刚刚"},  // the fraction of a second is dropped
      {61 * kSecond, "1分钟前"},
      {3600 * kSecond, "60分钟前"},
      {3601 * kSecond, "1小时前"},
      {kDay, "24小时前"},
      {kDay + kSecond, "1天前"},
      {30 * kDay, "30天前"},
      {30 * kDay + kSecond, "1月前"},  // past 24.8 days a 32-bit count of milliseconds would overflow
      {200 * kDay, "6月前"},
      {365 * kDay, "12月前"},
      {365 * kDay + kSecond, "1年前"},
      {10 * 365 * kDay + kSecond, "10年前"},
  };
  for (const Case& c : cases) EXPECT_EQ(MyDateFormat::getDifferenceDataStringByInt(c.ms), c.expected) << c.ms;
}

TEST(MyDateFormat, DurationTexts) {
  // This is 3725 seconds; its minutes and seconds are both below ten, so missing padding would
  // show.
  const std::int64_t hms = 3600 + 2 * 60 + 5;
  struct Case {
    std::string actual;
    std::string expected;
  };
  // Leading units that are zero are dropped, and an hour in front is not padded. With the last
  // argument false, padding goes and zero units vanish, so 3600 gives one hour alone instead of
  // 1:00:00. The ByMinute methods also take seconds: 59 gives nothing and 125 gives two minutes.
  // In the last rows 125500 ms is 125.5 s, rounded to 126, hence 02:06.
  const Case cases[] = {
      {MyDateFormat::getTimeStringBySecond(hms), "1:02:05"},
      {MyDateFormat::getTimeStringBySecond(125), "02:05"},
      {MyDateFormat::getTimeStringBySecond(5), "05"},
      {MyDateFormat::getTimeStringBySecond(3600), "1:00:00"},
      {MyDateFormat::getTimeStringBySecond(0), "00"},
      {MyDateFormat::getTimeStringBySecond(hms, "时", "分", "秒", false), "1时2分5秒"},
      {MyDateFormat::getTimeStringBySecond(125, "时", "分", "秒", false), "2分5秒"},
      {MyDateFormat::getTimeStringBySecond(5, "时", "分", "秒", false), "5秒"},
      {MyDateFormat::getTimeStringBySecond(3600, "时", "分", "秒", false), "1时"},
      {MyDateFormat::getTimeStringByMinute(59), ""},
      {MyDateFormat::getTimeStringByMinute(hms), "1小时02分"},
      {MyDateFormat::getTimeStringByMinute(125), "02分"},
      {MyDateFormat::getTimeStringByMinute(hms, "时", "分", false), "1时2分"},
      {MyDateFormat::getTimeStringBySecondWithDay(86400 + 3661), "1天1小时01分01秒"},
      {MyDateFormat::getTimeStringBySecondWithDay(61), "01分01秒"},
      {MyDateFormat::getTimeStringByMinuteWithDay(2 * 86400 + 3661), "2天1小时01分"},
      {MyDateFormat::getTimeStringByMinuteWithDay(86400), "1天"},
      {MyDateFormat::getTimeStringByMillisecond(25.0 * 3600 * 1000), "1天"},
      {MyDateFormat::getTimeStringByMillisecond(24.0 * 3600 * 1000), "24:00:00"},  // not above one day
      {MyDateFormat::getTimeStringByMillisecond(125500), "02:06"},                // seconds rounded
      {MyDateFormat::getTimeStringByMillisecond(125400), "02:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(MyDateFormat, ChineseWeekLabel) {
  // The weekday can come from a local date or from a number that starts at 0 for Sunday.
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(LocalTime::fromEpochMs(localMs(2014, 3, 5, 8, 0, 0))), "星期三");
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(LocalTime::fromEpochMs(localMs(2014, 3, 9, 8, 0, 0))), "星期日");
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(0), "星期日");
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(6), "星期六");
  // Numbers outside 0 to 6, and fractions, give an empty text rather than wrapping round.
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(7), "");
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(-1), "");
  EXPECT_EQ(MyDateFormat::getChineseWeekLable(2.5), "");
}
