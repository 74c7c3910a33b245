/*
 * Answers the searches for dealers, service stations and car parts, and writes the HTML of the map
 * pages. A search takes its table from the "services" fixtures, filters copies of the records by
 * the request's fields, and pages the result last. Places are also measured and sorted when the
 * request carries a usable position. The map pages are built from the query alone and read no
 * fixture. Nothing is kept between requests.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "ClubServices.h"
#include "ReplyTools.h"

namespace demo {

namespace {

using Json = ClubServices::Json;

constexpr double kEarthRadiusKm = 6371.0088;
constexpr double kPi = 3.14159265358979323846;

struct Position {
  double longitude;
  double latitude;
};

// The app's "gps": longitude, a comma and latitude; nothing for anything else.
std::optional<Position> positionOf(const Json& body) {
  const std::string gps = reply::text(body, "gps");
  const auto comma = gps.find(',');
  if (comma == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const std::string lng = gps.substr(0, comma);
  const std::string lat = gps.substr(comma + 1);
  const double longitude = std::strtod(lng.c_str(), &end);
  // strtod leaves `end` at the first character it could not use, so "116.4x" is refused by *end.
  // An empty text also ends at the terminator, which is why it needs its own test.
  if (lng.empty() || *end) return std::nullopt;
  const double latitude = std::strtod(lat.c_str(), &end);
  // With "116.4,39.9" the result is longitude 116.4 and latitude 39.9. The same numbers swapped
  // are refused, since 116.4 is beyond 90 as a latitude.
  if (lat.empty() || *end || std::fabs(latitude) > 90 || std::fabs(longitude) > 180) return std::nullopt;
  return Position{longitude, latitude};
}

// Great-circle distance in kilometres, unrounded, as the club's server gives it.
double distanceKm(const Position& a, const Position& b) {
  const auto rad = [](double d) { return d * kPi / 180; };
  const double dLat = rad(b.latitude - a.latitude);
  const double dLng = rad(b.longitude - a.longitude);
  // The haversine formula: h is the squared sine of half the angle between the two points. One
  // degree of latitude on the same meridian comes out at about 111.195 km.
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(rad(a.latitude)) * std::cos(rad(b.latitude)) * std::sin(dLng / 2) * std::sin(dLng / 2);
  // Rounding can lift the root just above 1 for points on opposite sides of the globe, and asin
  // would then give NaN; min holds it at 1.
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::string lower(std::string s) {
  // tolower is undefined for negative values, which the bytes of UTF-8 text can be where char is
  // signed, hence the cast.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The places of the asked province and city (an empty or 0 id asks for all), nearest
// first with their distance from the member's position; without a position as listed
// and without a distance.
Json placesNear(const Json& places, const Json& body) {
  const std::string pid = reply::text(body, "pid");
  const std::string cid = reply::text(body, "cid");
  const auto from = positionOf(body);
  Json found = Json::array();
  for (const Json& place : places) {
    if (!pid.empty() && pid != "0" && reply::text(place, "pid") != pid) continue;
    if (!cid.empty() && cid != "0" && reply::text(place, "cid") != cid) continue;
    // The ids are taken out of a copy, after the filters above have compared them, so the table
    // passed in stays whole.
    Json record = place;
    record.erase("pid");
    record.erase("cid");
    if (from)
      record["distance"] = distanceKm(*from, {place.value("longitude", 0.0), place.value("latitude", 0.0)});
    found.push_back(std::move(record));
  }
  // The sort is stable: places at equal distance keep their order in the table.
  if (from)
    std::stable_sort(found.begin(), found.end(), [](const Json& a, const Json& b) {
      return a.value("distance", 0.0) < b.value("distance", 0.0);
    });
  return found;
}

// The parts whose name holds `sp_name`, whose initials begin with `spelling_code` (any
// letter case) and whose price lies in [sp_price_s, sp_price_e]; an upper bound of 0 is none.
Json partsFound(const Json& parts, const Json& body) {
  const std::string name = reply::text(body, "sp_name");
  const std::string initials = lower(reply::text(body, "spelling_code"));
  const double low = reply::intOf(body, "sp_price_s").value_or(0);
  const double high = reply::intOf(body, "sp_price_e").value_or(0);
  Json found = Json::array();
  for (const Json& part : parts) {
    const std::string partName = part.value("sp_name", "");
    // Prices are texts in the table. One that does not start with a number counts as 0 here, while
    // the reply carries the text unchanged.
    const double price = std::strtod(part.value("sp_price", "0").c_str(), nullptr);
    if (!name.empty() && partName.find(name) == std::string::npos) continue;
    // rfind from position 0 can match only at the start, so this is a prefix test: "jy" finds
    // "JYLX" but not "AJY".
    if (!initials.empty() && lower(part.value("spelling_code", "")).rfind(initials, 0) != 0) continue;
    // Both bounds are inclusive. A request for 100 to 0 keeps every part from 100 up, because 0
    // switches the upper test off.
    if (price < low || (high > 0 && price > high)) continue;
    found.push_back(Json{{"sp_name", partName}, {"sp_price", part.value("sp_price", "")}});
  }
  return found;
}

}  // namespace

bool ClubServices::finderNeedsMember(const std::string&) const { return false; }

std::optional<ClubServices::Json> ClubServices::answerFinder(const std::string& action, const Json& body,
                                                             const std::string&) {
  const bool dealers = action == "general/searchdealer";
  if (dealers || action == "general/searchservicestation") {
    // A table that is not found leads to an empty list, not to an error reply.
    const auto table = fixtures_.action("services", dealers ? "dealers" : "stations");
    Json reply{{"array", placesNear(table ? table->value("places", Json::array()) : Json::array(), body)}};
    // DemoServer pages only the replies it builds from fixtures itself, so a part's own answer has
    // to be paged before it is returned.
    reply::page(reply, body);
    return reply;
  }
  if (action == "carpart/search") {
    const auto table = fixtures_.action("services", "parts");
    Json reply{{"array", partsFound(table ? table->value("parts", Json::array()) : Json::array(), body)}};
    reply::page(reply, body);
    return reply;
  }
  return std::nullopt;
}

// The finder keeps nothing per run: its places and parts are the fixtures'.
void ClubServices::resetFinder() {}

std::string ClubServices::mapPage(const std::string& kind, const std::map<std::string, std::string>& query) {
  const auto value = [&](const char* key) {
    const auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
  };
  // Works character by character, so the "&" of an entity just written is not escaped again. Query
  // values and titles stay raw until they are put into the markup, and each use there passes
  // through this once.
  const auto escaped = [](const std::string& s) {
    std::string out;
    for (const char c : s) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
      }
    }
    return out;
  };
  std::string title;
  std::string body;
  if (kind == "marker") {
    title = value("title");
    body = "<h2>" + escaped(title) + "</h2><p>坐标：" + escaped(value("location")) + "</p><p>电话：" +
           escaped(value("content")) + "</p>";
  } else {
    const std::string mode = value("mode");
    // Any mode other than "transit" or "walking", a missing one included, is shown as driving.
    const std::string way = mode == "transit" ? "公交" : mode == "walking" ? "步行" : "驾车";
    title = way + "路线";
    body = "<h2>" + escaped(title) + "</h2><p>起点：" + escaped(value("origin")) + "</p><p>终点：" +
           escaped(value("destination")) + "</p><p>城市：" + escaped(value("region")) + "</p>";
  }
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                     "content=\"width=device-width\"><title>";
  page += escaped(title);
  page += "</title><style>body{font-family:sans-serif;margin:24px;color:#222}h2{color:#0066af}</style></head><body>";
  page += body;
  page += "<p style=\"color:#949494\">地图演示页（本机演示服务器）</p></body></html>\n";
  return page;
}

}  // namespace demo
