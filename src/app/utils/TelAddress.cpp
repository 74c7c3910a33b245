/*
 * Filters a written number character by character into a dialler address.
 */
#include "app/utils/TelAddress.h"

namespace app {

std::string TelAddress::of(std::string_view number) {
  std::string dial;
  bool digit = false;
  for (const char c : number) {
    if (c >= '0' && c <= '9') {
      dial += c;
      digit = true;
    } else if (c == '*') {
      dial += c;
    } else if (c == '#') {
      dial += "%23";
    } else if (c == '+' && dial.empty()) {
      // Dropped characters leave dial empty, so "(+86) 10" gives "tel:+8610".
      dial += c;
    }
  }
  return digit ? "tel:" + dial : std::string();
}

}  // namespace app
