#pragma once

#include <string>
#include <string_view>

namespace platform::runtime {

// Whether a text is an address we may fetch or open from outside data: an
// http or https scheme (any case), "://", a host, and no blank or control
// character anywhere.
bool isWebAddress(std::string_view url);

// The scheme of an address in lower case ("tel", "weixin", "https"), or empty
// when the text does not start with one.
std::string schemeOf(std::string_view url);

}  // namespace platform::runtime
