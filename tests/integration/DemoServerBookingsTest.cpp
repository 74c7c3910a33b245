/*
 * Drives the booking and violation-lookup actions of a running demo server and checks the JSON it
 * answers. The fixture starts the server once and builds valid maintenance and test-drive bodies,
 * which the tests send with a logged-in session and then read back through the member's own lists.
 * Validation is tested by spoiling one field of a valid body at a time. The booking counts assume
 * that a test begins with the seeded state, in which the demo member has one booking of each kind.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's bookings and violation lookup, asked as the app asks them, against the real server process.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerBookingsTest : public DemoServerSuite<DemoServerBookingsTest> {
 protected:
  // Hides the inherited suite set-up, so it has to start the server itself; the server then serves
  // the whole suite and writes to a log of its own.
  static void SetUpTestSuite() { startServer({.log = tempLog("bookings")}); }

  // A Beijing date `days` from today, as the app's date picker writes it.
  static std::string dateIn(int days) {
    // Eight hours are added before the UTC breakdown, so the calendar day turns at Beijing
    // midnight whatever the machine's time zone. At 20:00 UTC on 4 March, `dateIn(0)` already
    // gives 5 March.
    const std::time_t t = std::time(nullptr) + 8 * 3600 + std::time_t(days) * 86400;
    std::tm parts{};
    gmtime_r(&t, &parts);
    // Month and day carry no leading zero, as in 2027-3-5.
    return std::to_string(parts.tm_year + 1900) + "-" + std::to_string(parts.tm_mon + 1) + "-" +
           std::to_string(parts.tm_mday);
  }
  // A body the server accepts as it stands. In `mycar` the text before `##` is what the booking
  // list shows later, and the arrival three days ahead lies after the booking time.
  static json maintenance() {
    return {{"name", "林晓"},           {"dealer_id", 204},
            {"phone", "13801386721"},   {"email", "linxiao@example.com"},
            {"mycar", "·S7 2015款 2.0T 四驱旗舰型##LKV3A2B48EA012345"},
            {"arrivaltime", dateIn(3)}, {"bespokecon", 0},
            {"bespokeremark", "其它项目说明"}};
  }
  // Also valid as it stands. The arrival is today, the earliest date accepted, since yesterday is
  // refused in the field checks below.
  static json testDrive() {
    return {{"dealer_id", 104},        {"name", "林晓"},           {"phone", "13801386721"},
            {"email", "lx@example.com"}, {"carseries", 22}, {"arrivaltime", dateIn(0)},
            {"bespokeremark", "周末下午方便"}};
  }
};

TEST_F(DemoServerBookingsTest, BookingsNeedAMemberAndAreListedPerMemberAndKindNewestFirst) {
  // No session is sent. If a reply had no `error`, `value()` would be called on a null and throw,
  // which also fails the test.
  for (const char* action : {"bespeak/bookservice", "bespeak/booktry", "bespeak/mybookservice", "bespeak/mybooktry"})
    EXPECT_EQ(call(action)["error"].value("debug", ""), "needlogin") << action;

  const json demo = textSession(kDemoName, kDemoPassword);
  // The demo member booked once of each kind before the run.
  const json before = call("bespeak/mybookservice", as(demo, {}));
  // The size is asserted rather than expected because indexing a const array past its end is
  // undefined.
  ASSERT_EQ(before["array"].size(), 1u);
  EXPECT_EQ(before["array"][0].value("status", ""), "已完成");
  EXPECT_EQ(call("bespeak/mybooktry", as(demo, {}))["array"].size(), 1u);

  const json booked = call("bespeak/bookservice", as(demo, maintenance()));
  ASSERT_TRUE(booked.contains("return")) << booked.dump();
  EXPECT_NE(booked.value("return", "").find("预约成功"), std::string::npos);
  const json listed = call("bespeak/mybookservice", as(demo, {}));
  ASSERT_EQ(listed["array"].size(), 2u);
  // Index 0 is the booking just made, which shows that the list runs newest first with the seeded
  // one behind it.
  const json& made = listed["array"][0];
  // The confirmation text must quote the number of the listed booking. The fallback is "?" because
  // searching for an empty string succeeds at position 0 and would hide a missing number.
  EXPECT_NE(booked.value("return", "").find(made.value("servicenum", "?")), std::string::npos);
  EXPECT_EQ(made.value("servicename", ""), "上海徐汇Kavlo授权服务站");
  EXPECT_EQ(made.value("mycar", ""), "·S7 2015款 2.0T 四驱旗舰型");
  EXPECT_EQ(made.value("status", ""), "待确认");
  // The date went out as text but comes back as a number comparable with the booking time.
  EXPECT_GT(made.value("arrivaltime", 0LL), made.value("dateline", 0LL));
  // A maintenance visit is no test drive.
  EXPECT_EQ(call("bespeak/mybooktry", as(demo, {}))["array"].size(), 1u);

  const json tried = call("bespeak/booktry", as(demo, testDrive()));
  ASSERT_TRUE(tried.contains("return")) << tried.dump();
  const json drives = call("bespeak/mybooktry", as(demo, {}));
  ASSERT_EQ(drives["array"].size(), 2u);
  EXPECT_EQ(drives["array"][0].value("trycar", ""), "Kavlo E5 插电混动");
  EXPECT_EQ(drives["array"][0].value("dealername", ""), "上海永达Kavlo 4S店");

  // Another member sees none of them, and a reset forgets the run's bookings.
  const json other = textSession("老王爱自驾", "wang888888");
  EXPECT_TRUE(call("bespeak/mybookservice", as(other, {}))["array"].empty());
  // The reset is followed by a new login, and the list is back to the single seeded booking, down
  // from two.
  ASSERT_TRUE(server->control({{"reset", true}}));
  const json again = textSession(kDemoName, kDemoPassword);
  EXPECT_EQ(call("bespeak/mybookservice", as(again, {}))["array"].size(), 1u);
}

TEST_F(DemoServerBookingsTest, TheClubChecksEachFieldWithItsOwnMessage) {
  const json demo = textSession(kDemoName, kDemoPassword);
  // Each row replaces one field of a valid body, so the message can only come from that field.
  // 2027-2-30 has the right shape but is no calendar day and is answered like a blank date, while
  // a real day in the past has its own message.
  const struct {
    const char* action;
    const char* key;
    json value;
    const char* refusal;
  } cases[] = {
      {"bespeak/bookservice", "name", "", "请填写联系人姓名"},
      {"bespeak/bookservice", "phone", "1380138", "请填写正确的手机号码"},
      {"bespeak/bookservice", "email", "linxiao", "请填写正确的电子邮箱"},
      {"bespeak/bookservice", "arrivaltime", "", "请选择到站日期"},
      {"bespeak/bookservice", "arrivaltime", "2027-2-30", "请选择到站日期"},
      {"bespeak/bookservice", "arrivaltime", dateIn(-1), "到站日期不能早于今天"},
      {"bespeak/bookservice", "mycar", "Kavlo S7", "请选择预约车辆"},
      {"bespeak/bookservice", "dealer_id", 999, "请选择预约服务站"},
      {"bespeak/bookservice", "bespokecon", 5, "请选择服务类型"},
      {"bespeak/booktry", "dealer_id", 0, "请选择预约经销商"},
      {"bespeak/booktry", "carseries", 99, "请选择意向车型"},
      {"bespeak/booktry", "name", "", "请填写联系人姓名"},
  };
  for (const auto& c : cases) {
    // The action is turned into a `std::string` because comparing two `const char*` would compare
    // addresses. The body is built anew for each row so that an earlier bad value does not linger.
    json body = std::string(c.action) == "bespeak/bookservice" ? maintenance() : testDrive();
    body[c.key] = c.value;
    EXPECT_EQ(refusalOf(call(c.action, as(demo, body))), c.refusal) << c.action << " " << c.key << "=" << c.value;
  }
  // One booking of each kind is the seeded state, so none of the refused requests was stored.
  EXPECT_EQ(call("bespeak/mybookservice", as(demo, {}))["array"].size(), 1u);
  EXPECT_EQ(call("bespeak/mybooktry", as(demo, {}))["array"].size(), 1u);
}

TEST_F(DemoServerBookingsTest, TheViolationPagesAreThisServersOwn) {
  const json illegal = call("general/illegal");
  // The reply really spells this key `provice`.
  ASSERT_TRUE(illegal["provice"].is_array());
  ASSERT_FALSE(illegal["provice"].empty());
  int cities = 0;
  for (const auto& province : illegal["provice"])
    for (const auto& city : province.value("sub", json::array())) {
      // A province without `sub` adds no cities, and a city without a url fails the prefix check
      // that follows.
      const std::string url = city.value("url", "");
      // `rfind` with position 0 is a prefix test. It is asserted because the next line cuts the
      // base off by its length to get a path for `get()`.
      ASSERT_EQ(url.rfind(server->baseUrl(), 0), 0u) << url;
      const auto page = server->get("/" + url.substr(server->baseUrl().size()));
      EXPECT_EQ(page.status, 200) << url;
      EXPECT_NE(page.body.find(city.value("name", "?")), std::string::npos) << url;
      ++cities;
    }
  // Without this count the loops could pass by visiting nothing.
  EXPECT_GT(cities, 10);
  // An unknown page gives 404, so the 200s above are not just a catch-all answer.
  EXPECT_EQ(server->get("/illegal/9999.html").status, 404);
}

}  // namespace
