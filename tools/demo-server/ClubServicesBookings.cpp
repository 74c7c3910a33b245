/*
 * Takes service and test-drive bookings, lists them, and serves the lookup pages of the violation
 * cities. A booking request goes from answerBookings, which holds mutex_, to bookService or
 * bookTry; these check the form, look up names in fixtures and append a record to bookings_ under
 * the member and kind. listBookings joins those records with the fixture's earlier ones. Dates are
 * counted as whole Beijing days, while stored times are epoch seconds. The violation pages use
 * fixtures alone and need no lock.
 */
#include "ClubServices.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "ReplyTools.h"

namespace demo {
namespace {

using Json = ClubPart::Json;

constexpr long long kDaySeconds = 86400;
// The club's dates are Beijing dates; an arrival is booked for nine in the morning there.
constexpr long long kBeijingOffset = 8 * 3600;
constexpr long long kArrivalHour = 9 * 3600;
// bespokecon is accepted from 0 up to kKinds - 1, that is 0 to 4.
constexpr int kKinds = 5;  // the kinds of service a maintenance booking may ask for
constexpr const char* kNewStatus = "待确认";

constexpr const char* kNoName = "请填写联系人姓名";
constexpr const char* kBadPhone = "请填写正确的手机号码";
constexpr const char* kBadEmail = "请填写正确的电子邮箱";
// Also the refusal for a date that dayOf cannot read, not just for an empty one.
constexpr const char* kNoDate = "请选择到站日期";
constexpr const char* kBadDate = "到站日期不能早于今天";
constexpr const char* kNoCar = "请选择预约车辆";
constexpr const char* kNoStation = "请选择预约服务站";
constexpr const char* kNoKind = "请选择服务类型";
constexpr const char* kNoDealer = "请选择预约经销商";
constexpr const char* kNoSeries = "请选择意向车型";

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // therefore belong to the year before.
  y -= m <= 2;
  // The correction by 399 makes the division round down for negative years too, so yoe stays
  // within 0 to 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // Days since 1 March: the formula gives 0 for March, 31 for April and 61 for May, plus d - 1.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and
  // doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + (long long)doe - 719468;
}

// The Beijing day of a "YYYY-M-D" text, as the app's date picker writes it; nothing when it is none.
std::optional<long long> dayOf(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2026-5-1" fills three fields and passes, "2026-5-1x"
  // fills four and is turned down.
  if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  if (y < 1970 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const long long day = daysFromCivil(y, unsigned(m), unsigned(d));
  // 2026-2-30 is no date: the day must lie before the next month's first.
  const long long nextMonth = m < 12 ? daysFromCivil(y, unsigned(m) + 1, 1) : daysFromCivil(y + 1, 1, 1);
  if (day >= nextMonth) return std::nullopt;
  return day;
}

// On the same day scale as dayOf, so the two compare directly. The offset goes in before the
// division: at 20:00 UTC it is already the next day in Beijing.
long long todayInBeijing() { return (reply::nowSeconds() + kBeijingOffset) / kDaySeconds; }

bool isMobile(const std::string& phone) {
  if (phone.size() != 11 || phone[0] != '1') return false;
  for (const char c : phone)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool isEmail(const std::string& email) {
  const auto at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find(' ') != std::string::npos) return false;
  const auto dot = email.find('.', at + 2);
  return dot != std::string::npos && dot + 1 < email.size();
}

// The record of an id in a fixture's `array` (the stations or dealers the forms look up).
std::optional<Json> recordOf(const std::optional<Json>& fixture, const char* key, std::optional<int> id) {
  // A missing id ends the search here. Otherwise a record without a readable id of its own would
  // equal it, both being empty optionals.
  if (!fixture || !id || !fixture->contains("array")) return std::nullopt;
  for (const Json& record : (*fixture)["array"])
    if (reply::intOf(record, key) == id) return record;
  return std::nullopt;
}

// The name of a car series in the series lookup's fixture, whatever brand it belongs to.
std::optional<std::string> seriesName(const std::optional<Json>& fixture, const std::string& id) {
  if (!fixture || id.empty()) return std::nullopt;
  // The fixture groups its answers under `cases`, each with its own `array`; they are all searched
  // because the booking form's id comes here without its brand.
  const auto cases = fixture->find("cases");
  if (cases == fixture->end() || !cases->is_object()) return std::nullopt;
  for (const auto& answer : *cases) {
    const auto list = answer.find("array");
    if (list == answer.end() || !list->is_array()) continue;
    for (const Json& series : *list)
      if (reply::text(series, "id") == id) return reply::text(series, "name");
  }
  return std::nullopt;
}

// The checks both kinds of booking share; the refusal's text, or nothing.
std::optional<std::string> contactProblem(const Json& body) {
  // The first problem found is the one reported, in the order name, phone, email, date.
  if (reply::text(body, "name").empty()) return std::string(kNoName);
  if (!isMobile(reply::text(body, "phone"))) return std::string(kBadPhone);
  if (!isEmail(reply::text(body, "email"))) return std::string(kBadEmail);
  const std::string date = reply::text(body, "arrivaltime");
  if (date.empty()) return std::string(kNoDate);
  const auto day = dayOf(date);
  if (!day) return std::string(kNoDate);
  // An arrival today is still accepted, whatever the hour.
  if (*day < todayInBeijing()) return std::string(kBadDate);
  return std::nullopt;
}

// Call only after contactProblem has passed the body, since the day is dereferenced unchecked. Day
// 1 gives 86400 - 28800 + 32400 = 90000, which is 01:00 UTC and nine o'clock in Beijing.
long long arrivalSeconds(const Json& body) {
  return *dayOf(reply::text(body, "arrivaltime")) * kDaySeconds - kBeijingOffset + kArrivalHour;
}

// "WX20261228001": the kind's letters, the Beijing date and the run's serial.
std::string bookingNumber(const char* prefix, int serial) {
  // The time is shifted first and then split as UTC, so the parts read as Beijing's date whatever
  // time zone the machine has.
  const std::time_t beijing = std::time_t(reply::nowSeconds() + kBeijingOffset);
  std::tm parts{};
  // gmtime_r fills the caller's own struct; std::gmtime may share one buffer between the worker
  // threads.
  gmtime_r(&beijing, &parts);
  char out[32];
  // The remainder keeps the serial at three digits: 7 is written as 007, and 1000 as 000.
  std::snprintf(out, sizeof out, "%s%04d%02d%02d%03d", prefix, parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                serial % 1000);
  return out;
}

std::string confirmation(const std::string& number, const char* whom) {
  std::string text = "预约成功！您的预约号为";
  text += number;
  text += "，";
  text += whom;
  text += "将尽快与您电话确认。";
  return text;
}

}  // namespace

bool ClubServices::bookingsNeedsMember(const std::string& action) const {
  return action == "bespeak/bookservice" || action == "bespeak/booktry" || action == "bespeak/mybookservice" ||
         action == "bespeak/mybooktry";
}

std::optional<ClubServices::Json> ClubServices::answerBookings(const std::string& action, const Json& body,
                                                              const std::string& member) {
  if (!bookingsNeedsMember(action)) return std::nullopt;
  // Held while the booking functions below run. They must not lock again, as mutex_ is not
  // recursive.
  std::lock_guard lock(mutex_);
  if (action == "bespeak/bookservice") return bookService(body, member);
  if (action == "bespeak/booktry") return bookTry(body, member);
  // The check at the top leaves just the two listing actions here, so whatever is not
  // mybookservice is mybooktry.
  return listBookings(action == "bespeak/mybookservice" ? "service" : "try", member);
}

// All refusals come before the serial is raised, so a rejected form uses up no booking number and
// leaves no record.
ClubServices::Json ClubServices::bookService(const Json& body, const std::string& member) {
  if (auto problem = contactProblem(body)) return reply::refusal(*problem);
  const std::string car = reply::text(body, "mycar");
  const auto split = car.find("##");
  // mycar needs text on both sides of "##". "Panda##12" splits at 5 and passes, as 7 < 9;
  // "Panda##" has size 7 and is refused. The part before the mark becomes the car's name.
  if (split == std::string::npos || split == 0 || split + 2 >= car.size()) return reply::refusal(kNoCar);
  const auto station = recordOf(fixtures_.action("general", "getservicestation"), "serviceid",
                                reply::intOf(body, "dealer_id"));
  if (!station) return reply::refusal(kNoStation);
  const auto kind = reply::intOf(body, "bespokecon");
  if (!kind || *kind < 0 || *kind >= kKinds) return reply::refusal(kNoKind);

  const std::string number = bookingNumber("WX", ++bookingSerial_);
  // Both kinds of record carry the same name fields, with those of the other kind left empty, and
  // carname is filled in both. Appending keeps the list oldest first, which listBookings relies
  // on.
  bookings_[member]["service"].push_back(Json{{"servicenum", number},
                                              {"servicename", reply::text(*station, "servicename")},
                                              {"dealername", ""},
                                              {"mycar", car.substr(0, split)},
                                              {"trycar", ""},
                                              {"carname", car.substr(0, split)},
                                              {"dateline", reply::nowSeconds()},
                                              {"arrivaltime", arrivalSeconds(body)},
                                              {"status", kNewStatus},
                                              {"remark", reply::text(body, "bespokeremark")},
                                              {"bespokecon", *kind}});
  return Json{{"return", confirmation(number, "服务站")}};
}

// Works as bookService does but checks the dealer and the series before the contact fields, so an
// empty form is first asked for a dealer. Both kinds draw on one serial: a service booking 001 is
// followed by a test drive 002.
ClubServices::Json ClubServices::bookTry(const Json& body, const std::string& member) {
  const auto dealer = recordOf(fixtures_.action("general", "gettrydealer"), "dealerid", reply::intOf(body, "dealer_id"));
  if (!dealer) return reply::refusal(kNoDealer);
  const auto series = seriesName(fixtures_.action("general", "series"), reply::text(body, "carseries"));
  if (!series) return reply::refusal(kNoSeries);
  if (auto problem = contactProblem(body)) return reply::refusal(*problem);

  const std::string number = bookingNumber("SJ", ++bookingSerial_);
  bookings_[member]["try"].push_back(Json{{"servicenum", number},
                                          {"servicename", ""},
                                          {"dealername", reply::text(*dealer, "dealername")},
                                          {"mycar", ""},
                                          {"trycar", *series},
                                          {"carname", *series},
                                          {"dateline", reply::nowSeconds()},
                                          {"arrivaltime", arrivalSeconds(body)},
                                          {"status", kNewStatus},
                                          {"remark", reply::text(body, "bespokeremark")}});
  return Json{{"return", confirmation(number, "经销商")}};
}

ClubServices::Json ClubServices::listBookings(const std::string& kind, const std::string& member) const {
  Json rows = Json::array();
  // Looked up with find, since this function is const and a member without bookings should gain no
  // entry.
  if (const auto found = bookings_.find(member); found != bookings_.end())
    if (const auto made = found->second.find(kind); made != found->second.end())
      for (auto it = made->second.rbegin(); it != made->second.rend(); ++it) rows.push_back(*it);
  // Then those made before the run, dated back from now.
  const Json seeds = fixtures_.action("bespeak", "bookings").value_or(Json::object());
  const Json members = seeds.value("members", Json::object());
  const Json mine = members.value(member, Json::object());
  const Json earlier = mine.value(kind, Json::array());
  const long long now = reply::nowSeconds();
  // Each seed is copied, because its relative days are replaced by times before it goes out.
  for (Json seed : earlier) {
    // With daysAgo 3 the booking is dated 259200 seconds before now; a negative arriveDaysAgo
    // would put the arrival in the future. A missing value counts as 0, meaning now.
    seed["dateline"] = now - seed.value("daysAgo", 0) * kDaySeconds;
    seed["arrivaltime"] = now - seed.value("arriveDaysAgo", 0) * kDaySeconds;
    // The relative fields have served their purpose and are kept out of the reply.
    seed.erase("daysAgo");
    seed.erase("arriveDaysAgo");
    rows.push_back(seed);
  }
  return Json{{"array", rows}};
}

// Takes no lock itself, because ClubServices::reset already holds mutex_ when it calls this.
void ClubServices::resetBookings() {
  bookings_.clear();
  bookingSerial_ = 0;
}

void ClubServices::placeViolationPages(const std::string& base, Json& reply) {
  const auto absolute = [&](Json& city) {
    if (!city.is_object() || !city.contains("url") || !city["url"].is_string()) return;
    const std::string url = city["url"].get<std::string>();
    // A url that already has a scheme is left alone, so a second pass over the same reply does not
    // prefix it twice. base must end in a slash, since the two are simply joined.
    if (url.find("://") == std::string::npos) city["url"] = base + url;
  };
  // Cities can stand in two places, under a province's `sub` or in a flat `city` list, and both
  // are covered. The key is spelled "provice" in the data, so that spelling must stay.
  if (reply.contains("provice") && reply["provice"].is_array())
    for (Json& province : reply["provice"])
      if (province.is_object() && province.contains("sub") && province["sub"].is_array())
        for (Json& city : province["sub"]) absolute(city);
  if (reply.contains("city") && reply["city"].is_array())
    for (Json& city : reply["city"]) absolute(city);
}

// Compares path with the url as the fixture holds it, before placeViolationPages adds a base, so
// the caller passes the relative form. The first matching city supplies the name shown on the
// page.
std::optional<std::string> ClubServices::violationPage(const std::string& path) const {
  const Json fixture = fixtures_.action("general", "illegal").value_or(Json::object());
  const Json provinces = fixture.value("provice", Json::array());
  for (const Json& province : provinces) {
    const Json cities = province.value("sub", Json::array());
    for (const Json& city : cities) {
      if (reply::text(city, "url") != path) continue;
      const std::string name = reply::text(city, "name");
      return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
             "content=\"width=device-width, initial-scale=1\"><title>" + name +
             "交通违法查询</title></head>\n<body><h3>" + name +
             "市公安局交通管理局</h3><p>机动车交通违法查询（演示页面）</p><form><p>号牌号码 <input name=\"plate\"></p>"
             "<p>车架号后六位 <input name=\"vin\"></p><p><button type=\"button\">查询</button></p></form></body></html>\n";
    }
  }
  return std::nullopt;
}

}  // namespace demo
