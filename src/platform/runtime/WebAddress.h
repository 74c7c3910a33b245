#pragma once

#include <optional>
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

// Whether two http or https addresses share one origin: the same scheme, the same
// host (in any case, "user@" left out) and the same port (the scheme's own when none
// is written). Anything that is not such an address shares no origin.
bool sameOrigin(std::string_view a, std::string_view b);

// The value of the first query parameter called `name` (the query lies between "?"
// and "#"), percent-decoded, "+" read as a blank; the names are compared decoded.
// Nothing when the address has no such parameter. A "%" not followed by two hex
// digits stays as it is.
std::optional<std::string> queryParameter(std::string_view url, std::string_view name);

}  // namespace platform::runtime
