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

// How far a fetch may be sent on by a redirect. Requests to the club server carry the
// member's uid and pass key, so they stay on their origin; a picture carries nothing
// and may change port on its own host; the network probe only asks whether anything
// answers, so it may go to any host. None of them changes scheme.
enum class RedirectScope { SameOrigin, SameHost, SameScheme };

// Whether a fetch of `from` may follow a redirect to `to` (an absolute address).
bool mayRedirect(std::string_view from, std::string_view to, RedirectScope scope);

}  // namespace platform::runtime
