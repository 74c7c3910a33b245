/*
 * Turns the two kinds of finder record into one struct and writes a distance for display. Texts a
 * record lacks become empty, while its numbers are taken as they are. The distance text carries
 * font markup, so the label showing it has to read markup.
 */
#include "app/module/app/view/serve/ServePlace.h"

#include <cmath>
#include <cstdio>

#include "app/model/app/ServeDealerSimpleVO.h"
#include "app/model/app/ServeStationSimpleVO.h"

namespace app {

namespace {
constexpr const char* kPrefix = "距离: <font color='#0066af'>";
constexpr double kMetresPerKm = 1000;
}  // namespace

std::optional<ServePlace> ServePlace::of(const platform::runtime::Value& record) {
  if (auto dealer = record.as<ServeDealerSimpleVO>())
    return ServePlace{dealer->dealername.value_or(""), dealer->address.value_or(""), dealer->hotline.value_or(""),
                      dealer->distance, dealer->longitude, dealer->latitude};
  if (auto station = record.as<ServeStationSimpleVO>())
    return ServePlace{station->servicename.value_or(""), station->address.value_or(""),
                      station->hotline.value_or(""), station->distance, station->longitude, station->latitude};
  return std::nullopt;
}

std::string ServePlace::distanceText(double km) {
  if (!std::isfinite(km) || km < 0) return {};
  std::string text = kPrefix;
  // Rounded first, so that 0.9996 km reads "1公里" rather than "1000m".
  const double metres = std::round(km * kMetresPerKm);
  if (metres < kMetresPerKm) {
    text += std::to_string(static_cast<long long>(metres));
    text += "m</font>";
    return text;
  }
  char buffer[32];
  // Rounding before printing sends halves upwards: 1.25 becomes 12.5, then 13, and prints as
  // "1.3", where the format alone would give "1.2". 1.04 prints as "1.0" and is cut to "1" below.
  std::snprintf(buffer, sizeof buffer, "%.1f", std::round(km * 10) / 10);
  std::string number = buffer;
  if (number.size() > 2 && number.compare(number.size() - 2, 2, ".0") == 0) number.resize(number.size() - 2);
  text += number;
  text += "公里</font>";
  return text;
}

}  // namespace app
