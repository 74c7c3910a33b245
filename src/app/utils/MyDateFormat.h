#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/LocalTime.h"

namespace app {

// Date and duration texts. A date is a moment in epoch milliseconds (the server's
// epoch seconds times 1000), written in the device's local time; a moment that is
// not a valid time gives the empty text. Two-digit fields are zero-padded, hours run 00 to 23.
class MyDateFormat {
 public:
  static std::string getDateStringByDate3(double epochMs);  // 2014-03-05
  static std::string getDateStringByDate4(double epochMs);  // 2014-03-05 08:07:09
  static std::string getDateStringByDate5(double epochMs);  // 2014年03月05日
  static std::string getDateStringByDate2(double epochMs);  // 08:07:09 03/05
  static std::string getDateStringByTime(double epochMs);   // 08:07:09
  // The long date and long time of the "en-US" locale: "Wednesday, March 5, 2014 8:07:09 AM".
  static std::string getDateStringByDate(double epochMs);

  // How long ago, from a past duration: "刚刚", then minutes, hours, days, 30-day
  // months and 365-day years ("3月前"). The count is 64-bit, so months and years are reached.
  static std::string getDifferenceDataStringByInt(std::int64_t ms);

  // A duration in hours, minutes and seconds (3725 gives "1:02:05", 125 gives "02:05").
  static std::string getTimeStringBySecond(std::int64_t seconds, std::string_view hourStr = ":",
                                           std::string_view minuteStr = ":", std::string_view secondStr = "",
                                           bool isAddZero = true);
  // The same without seconds ("1小时02分"); under a minute gives the empty text.
  static std::string getTimeStringByMinute(std::int64_t seconds, std::string_view hourStr = "小时",
                                           std::string_view minuteStr = "分", bool isAddZero = true);
  static std::string getTimeStringByMinuteWithDay(std::int64_t seconds, std::string_view dayStr = "天",
                                                  std::string_view hourStr = "小时",
                                                  std::string_view minuteStr = "分");
  static std::string getTimeStringBySecondWithDay(std::int64_t seconds, std::string_view dayStr = "天",
                                                  std::string_view hourStr = "小时",
                                                  std::string_view minuteStr = "分",
                                                  std::string_view secondStr = "秒");
  // Whole days and "天" above one day, else the rounded seconds as getTimeStringBySecond.
  static std::string getTimeStringByMillisecond(double ms);

  // The weekday name of a date ("星期三"), or of a whole number 0 (Sunday) to 6;
  // anything else gives the empty text.
  static std::string getChineseWeekLable(const platform::runtime::LocalTime& date);
  static std::string getChineseWeekLable(double weekday);
};

}  // namespace app
