/*
 * Keeps each member's garage as a JSON array of cars and answers four actions from it: listing the
 * cars, choosing the usual one, adding one and showing a car's service orders. answerGarage takes
 * the lock and loads the fixture on the first request of a run, and the handlers behind it rely on
 * both. A new car is checked against the lookup fixtures, so its series and model must be ones
 * those lists hold. Service orders are found by body number and dated back from the current time.
 */
#include <algorithm>
#include <cctype>

#include "ClubCars.h"
#include "ReplyTools.h"

namespace demo {

namespace {

// The type widens the int day count it is multiplied with; in 32 bits the product would overflow
// from 24,856 days on.
constexpr long long kDaySeconds = 24 * 60 * 60;
constexpr size_t kVinLength = 17;

// How far back each period of the static tables ("datezonearr") reaches, in days; 0 is every record.
int periodDays(int datezone) {
  switch (datezone) {
    case 1: return 30;
    case 2: return 91;
    case 3: return 183;
    case 4: return 365;
    // A missing `datezone` arrives as 0 and, like an unknown one, sets no limit.
    default: return 0;
  }
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // Both positions are inclusive, hence the + 1: " AB " has first 1 and last 2, which gives a
  // length of 2.
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Seventeen letters and digits, without I, O and Q, as car body numbers are written.
bool isVin(const std::string& vin) {
  // Lower-case letters fail this test, so the caller has to convert to upper case first. The casts
  // are needed because the character functions are undefined for negative char values.
  return vin.size() == kVinLength && std::all_of(vin.begin(), vin.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) ||
                  (std::isupper(static_cast<unsigned char>(c)) && c != 'I' && c != 'O' && c != 'Q');
         });
}

// The entry of a lookup fixture's `array` with this id, from the case of `key` (a byField fixture).
std::optional<nlohmann::ordered_json> lookup(const std::optional<nlohmann::ordered_json>& fixture, const std::string& key,
                                             int id) {
  if (!fixture) return std::nullopt;
  const auto& cases = fixture->value("cases", nlohmann::ordered_json::object());
  // Has to come before the indexing below, since operator[] on a const JSON object is undefined
  // for an absent key.
  if (!cases.contains(key)) return std::nullopt;
  for (const auto& entry : cases[key].value("array", nlohmann::ordered_json::array()))
    if (reply::intOf(entry, "id") == id) return entry;
  return std::nullopt;
}

}  // namespace

bool ClubCars::garageNeedsMember(const std::string& action) const {
  return action == "car/lists" || action == "car/set" || action == "car/add" || action == "car/servicehistory";
}

std::optional<ClubCars::Json> ClubCars::answerGarage(const std::string& action, const Json& body,
                                                     const std::string& member) {
  // Returns before locking. answerHub relies on the empty result for a request without a member
  // and then takes the fixture's car list instead.
  if (!garageNeedsMember(action) || member.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  loadGarage();
  if (action == "car/lists") return listCars(member);
  if (action == "car/set") return setUsual(body, member);
  if (action == "car/add") return addCar(body, member);
  // "car/servicehistory" is the one action left. Another action added to garageNeedsMember needs
  // its own line above, or it would be answered as this one.
  return serviceHistory(body, member);
}

// Called with the lock held.
void ClubCars::resetGarage() {
  // nextCarId_ needs no reset here because the next loadGarage sets it again.
  garageLoaded_ = false;
  garages_.clear();
}

void ClubCars::loadGarage() {
  if (garageLoaded_) return;
  garageLoaded_ = true;
  garageFixture_ = fixtures_.file("cars.json").value_or(Json::object());
  garages_.clear();
  // Must be a named local: items() only refers to its object, so the loop would read a destroyed
  // value if it ran over a temporary.
  const Json members = garageFixture_.value("members", Json::object());
  for (const auto& [uid, cars] : members.items()) garages_[uid] = cars;
  nextCarId_ = garageFixture_.value("firstNewCarId", 401);
}

ClubCars::Json& ClubCars::carsOf(const std::string& member) {
  // Indexing adds a null for a member without a garage, and the next line makes it an array that
  // can be searched and appended to.
  Json& cars = garages_[member];
  if (!cars.is_array()) cars = Json::array();
  return cars;
}

ClubCars::Json ClubCars::listCars(const std::string& member) {
  const Json& cars = carsOf(member);
  // The club server answers an empty garage with an error, which sends the app to its add-car form.
  if (cars.empty()) return reply::error({{"Msg", "您的车库中还没有车辆"}});
  return Json{{"array", cars}};
}

ClubCars::Json ClubCars::setUsual(const Json& body, const std::string& member) {
  Json& cars = carsOf(member);
  const auto carid = reply::intOf(body, "carid");
  const auto chosen = std::find_if(cars.begin(), cars.end(), [&](const Json& c) { return reply::intOf(c, "carid") == carid; });
  // Two empty optionals compare equal, so a request without a carid could match a car that has
  // none; testing `carid` itself rules that out.
  if (!carid || chosen == cars.end()) return reply::refusal("您的车库中没有这辆车");
  // Compares addresses, not ids, so exactly one car ends up with 1 and the rest with 0.
  for (Json& car : cars) car["ison"] = &car == &*chosen ? 1 : 0;
  return Json{{"array", cars}};
}

ClubCars::Json ClubCars::addCar(const Json& body, const std::string& member) {
  const std::string owner = trimmed(reply::text(body, "name"));
  std::string vin = trimmed(reply::text(body, "vin"));
  // Done before the checks, so a number typed in lower case is accepted and the comparison with
  // stored cars does not depend on case.
  std::transform(vin.begin(), vin.end(), vin.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  if (owner.empty() || vin.empty()) return reply::refusal("车主姓名和车架号都要填写");
  if (!isVin(vin)) return reply::refusal("车架号应为17位字母或数字（不含I、O、Q）");
  const auto setsid = reply::intOf(body, "setsid");
  const auto modelid = reply::intOf(body, "modelid");
  if (!setsid || !modelid) return reply::refusal("请选择车系和车型");
  // The series of every Kavlo make, and the models of the chosen series, as the lookups answer them.
  std::optional<Json> series;
  // The series fixture is split by make, so the three makes are tried in turn and the first hit is
  // kept. Models are split by series, so a model of another series is not found.
  for (const char* brand : {"1", "2", "3"})
    if (!series) series = lookup(fixtures_.action("general", "series"), brand, *setsid);
  const auto model = lookup(fixtures_.action("general", "models"), std::to_string(*setsid), *modelid);
  if (!series || !model) return reply::refusal("车型与车系不符，请重新选择");
  Json& cars = carsOf(member);
  // Looks through this member's garage only; the same number in another garage is no obstacle.
  for (const Json& car : cars)
    if (car.value("carbodynum", "") == vin) return reply::refusal("这辆车已在您的车库中");

  const std::string seriesName = series->value("name", "");
  // Cuts the six-character make prefix, so that `carmodel` does not repeat `brandname`.
  const std::string shortSeries = seriesName.rfind("Kavlo ", 0) == 0 ? seriesName.substr(6) : seriesName;
  const std::string modelName = model->value("name", "");
  const std::string picture =
      garageFixture_.value("seriesPictures", Json::object()).value(std::to_string(*setsid), std::string("s7"));
  // Splits off the last word of the model for `subtypename`: "2.0T Sport" gives "Sport", and a
  // name without a space is used whole.
  const auto space = modelName.rfind(' ');
  // The id is taken after the last refusal, so a refused request leaves no gap in the numbers.
  Json car = {{"carid", nextCarId_++},
              {"brandname", "Kavlo"},
              {"cartypename", seriesName},
              {"carmodel", "·" + shortSeries + " " + modelName},
              {"carbodynum", vin},
              {"caridnum", "待上牌"},
              {"buydate", reply::nowSeconds()},
              {"showpic", "attachment/car/" + picture + ".jpg"},
              {"bgpic", "attachment/car/" + picture + "-bg.jpg"},
              // The first car of a garage is the member's usual car.
              {"ison", cars.empty() ? 1 : 0},
              {"subtypename", seriesName + " " + (space == std::string::npos ? modelName : modelName.substr(space + 1))}};
  cars.push_back(car);
  // Holds just the new car, whereas "car/set" answers with the whole garage.
  return Json{{"array", Json::array({car})}};
}

ClubCars::Json ClubCars::serviceHistory(const Json& body, const std::string& member) {
  const Json& cars = carsOf(member);
  const auto carid = reply::intOf(body, "carid");
  const auto car = std::find_if(cars.begin(), cars.end(), [&](const Json& c) { return reply::intOf(c, "carid") == carid; });
  Json orders = Json::array();
  // An unknown car gets an empty list, not a refusal.
  if (car == cars.end()) return Json{{"array", orders}};
  const int days = periodDays(reply::intOf(body, "datezone").value_or(0));
  const long long now = reply::nowSeconds();
  const Json services = garageFixture_.value("services", Json::object());
  for (const Json& order : services.value(car->value("carbodynum", ""), Json::array())) {
    const int ago = order.value("daysAgo", 0);
    // The limit itself is included: for period 1 an order from 30 days ago is shown and one from
    // 31 days ago is not.
    if (days > 0 && ago > days) continue;
    Json shown = order;
    // The reply carries a real time in place of the relative age: 2 days ago becomes now minus
    // 172,800 seconds.
    shown.erase("daysAgo");
    shown["sodate"] = now - ago * kDaySeconds;
    orders.push_back(shown);
  }
  return Json{{"array", orders}};
}

}  // namespace demo
