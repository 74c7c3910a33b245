#pragma once

#include <string>
#include <string_view>

namespace app {

struct ServePlace;

// The map web service's pages of the finder's detail page: the route from the member to
// the place and the place's marker. Every value goes into the address percent-encoded
// (NativeServiceConfig::fillMapTemplate), so a name holding "&", "#" or "|" stays one value.
class ServeMapPages {
 public:
  static constexpr const char* kOriginName = "我的位置";
  static constexpr const char* TRANSIT = "transit";
  static constexpr const char* DRIVING = "driving";
  static constexpr const char* WALKING = "walking";

  // From the member's position to the place, in the region (the chosen city) by `mode`.
  static std::string routeUrl(double fromLatitude, double fromLongitude, const ServePlace& place,
                              const std::string& region, std::string_view mode);
  // The place's marker, titled by its name, its telephone as content.
  static std::string markerUrl(const ServePlace& place);
  // Shows a map page: in the in-app web-page panel on iOS, else in the native map web view.
  static void open(const std::string& url);

  ServeMapPages() = delete;
};

}  // namespace app
