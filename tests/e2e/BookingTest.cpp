#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// A Beijing date `days` from today as the date dialog is answered: YYYY-MM-DD.
std::string dayIn(int days) {
  const std::time_t t = std::time(nullptr) + 8 * 3600 + std::time_t(days) * 86400;
  std::tm parts{};
  gmtime_r(&t, &parts);
  char out[16];
  std::strftime(out, sizeof out, "%Y-%m-%d", &parts);
  return out;
}
// The same date as the app's date field writes it: no leading zeros.
std::string written(const std::string& day) {
  return std::to_string(std::stoi(day.substr(0, 4))) + "-" + std::to_string(std::stoi(day.substr(5, 2))) + "-" +
         std::to_string(std::stoi(day.substr(8, 2)));
}

// Scrolls the booking page up by 800 pixels, from the form's title column.
const std::string kScrollDown = "drag 100 1000 100 200 600\nwait 1200\n";

class Booking : public ServerTest {};

TEST_F(Booking, AMemberBooksMaintenanceAndATestDriveAndOpensTheViolationLookup) {
  Device phone("booking");
  const std::string maintenanceDay = dayIn(7);
  const std::string driveDay = dayIn(9);
  phone.answerDialogs(maintenanceDay + ";" + driveDay);
  // The test drive's answer is held back, so that the member's second tap comes while it is on its way.
  ASSERT_TRUE(server->control({{"action", "bespeak/booktry"}, {"delayMs", 2500}, {"times", 1}}));

  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) +
      // The maintenance form from the application tab's button fills itself down to a station.
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 预约保养\nwait-text 请输入姓名 5000\n"
      "wait-text Kavlo S7 四驱旗舰型 5000\nwait 800\n"
      "tap-text 请输入姓名\ntype 林晓\ntap-text 请输入手机号\ntype 13801386721\n"
      "tap-text 请输入电子邮箱\ntype linxiao@example.com\ntap-text 请选择预约日期\nwait 1500\n" +
      shot("maintenance_form_top.png") + kScrollDown +
      // Another city, and a station of it through the station picker.
      "wait-text 南京宁众Kavlo授权服务站 5000\ntap-text 南京市\nwait-text 苏州市 3000\nwait 600\ntap-text 苏州市\n"
      "wait-text 姑苏区 5000\nwait-text 南京宁众Kavlo授权服务站 5000\nwait 800\n"
      "tap-text 南京宁众Kavlo授权服务站\nwait-text 苏州园区Kavlo授权服务站 3000\nwait 600\n"
      "tap-text 苏州园区Kavlo授权服务站\nwait 600\ntap-text 故障维修\nwait 500\n" +
      shot("maintenance_form.png") +
      "tap-text 提交预约\nwait-text 待确认 6000\nwait 1500\n" + shot("my_bookings.png") +
      "dump " + phone.file("bookings.json").string() + "\n" +
      // The test-drive form, shown by its id; its inputs have no prompts to tap.
      "show DRIVEAPPOINTMENT_SCREEN\nwait-text 预约试驾 5000\nwait-text Kavlo S3 5000\nwait 1000\n"
      "tap 405 636\ntype 林晓\ntap 405 722\ntype 13801386721\ntap 405 808\ntype linxiao@example.com\n"
      "tap 405 894\nwait 1500\n" +
      kScrollDown + "wait-text 南京宁众Kavlo 4S店 5000\nwait 500\n" + shot("test_drive_form.png") +
      "tap-text 提交预约\nwait 300\ntap-text 提交预约\nwait 300\ntap-text 提交预约\n"
      "wait-text 预约车型:Kavlo S3 8000\nwait 1500\n" + shot("test_drive_bookings.png") +
      "dump " + phone.file("drives.json").string() + "\n" +
      // The violation lookup, shown by its id.
      "show BREAK_RULE_SEARCH_SCREEN\nwait-text 南京 5000\nwait 1500\n" + shot("violation_lookup.png") +
      "dump " + phone.file("violation.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const auto booked = bodiesOf(*server, "bespeak", "bookservice");
  ASSERT_EQ(booked.size(), 1u) << phone.log();
  EXPECT_EQ(booked[0].value("dealer_id", 0), 203);  // 苏州园区Kavlo授权服务站, picked in the station picker
  EXPECT_EQ(booked[0].value("name", ""), "林晓");
  EXPECT_EQ(booked[0].value("mycar", ""), "·S7 2015款 2.0T 四驱旗舰型##LKV3A2B48EA012345");
  EXPECT_EQ(booked[0].value("arrivaltime", ""), written(maintenanceDay));
  EXPECT_EQ(booked[0].value("bespokecon", -1), 1);
  const Seen bookings = readDump(phone.file("bookings.json"));
  EXPECT_TRUE(bookings.hasClass("MyCarInfoItemRenderer"));
  EXPECT_TRUE(bookings.hasText("待确认"));
  EXPECT_TRUE(bookings.hasText("已完成"));  // the booking made before the run, under it

  // Three taps, one booking.
  const auto tried = bodiesOf(*server, "bespeak", "booktry");
  ASSERT_EQ(tried.size(), 1u) << phone.log();
  EXPECT_EQ(tried[0].value("dealer_id", 0), 101);
  EXPECT_EQ(tried[0].value("carseries", 0), 11);
  EXPECT_EQ(tried[0].value("arrivaltime", ""), written(driveDay));
  const Seen drives = readDump(phone.file("drives.json"));
  EXPECT_TRUE(drives.hasText("预约车型:Kavlo S3"));
  EXPECT_TRUE(drives.hasText("预约号:SJ20260607003"));  // the test drive of before the run

  const Seen violation = readDump(phone.file("violation.json"));
  EXPECT_TRUE(violation.hasText("全国违章查询"));
  for (const char* shown : {"江苏", "四川", "南京", "镇江"}) EXPECT_TRUE(violation.hasText(shown)) << shown;
}

}  // namespace
}  // namespace e2e
