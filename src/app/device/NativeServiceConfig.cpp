#include "app/device/NativeServiceConfig.h"

#include "app/utils/MyStringUtils.h"
#include "app/utils/StringUtil.h"

namespace app {
namespace {

// The service's own "|" separators are written "%7C": a bare "|" is no character of a
// well-formed address, and the web view refuses such an address.
constexpr std::string_view kRoutePath =
    "direction?origin=latlng:{0},{1}%7Cname:{2}&destination=latlng:{3},{4}%7Cname:{5}&region={6}&mode={7}"
    "&output=html&src=yourCompanyName%7CyourAppName&coord_type=wgs84";
constexpr std::string_view kMarkerPath =
    "marker?location={0},{1}&title={2}&content={3}&output=html&src=yourCompanyName%7CyourAppName&coord_type=wgs84";

}  // namespace

std::string NativeServiceConfig::gps_service_url() { return mapServiceBaseUrl + std::string(kRoutePath); }

std::string NativeServiceConfig::position_url() { return mapServiceBaseUrl + std::string(kMarkerPath); }

std::string NativeServiceConfig::fillMapTemplate(std::string_view tmpl, const platform::runtime::ValueList& args) {
  // A single list stands for its items, as substitute takes it.
  const auto& items = args.size() == 1 && args.front().isArray() ? args.front().items() : args;
  platform::runtime::ValueList encoded;
  encoded.reserve(items.size());
  const auto& strings = MyStringUtils::getInstance();
  for (const auto& arg : items) encoded.emplace_back(strings.encodeUTF(StringUtil::argumentText(arg)));
  return StringUtil::substitute(tmpl, encoded);
}

std::string NativeServiceConfig::fillMapTemplate(std::string_view tmpl,
                                                 std::initializer_list<platform::runtime::Value> args) {
  return fillMapTemplate(tmpl, platform::runtime::ValueList(args));
}

}  // namespace app
