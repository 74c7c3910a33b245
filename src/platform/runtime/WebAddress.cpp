/*
 * Takes web addresses apart by hand to decide whether they are acceptable, whether a redirect may
 * be followed and what a query parameter holds. The redirect and origin checks reduce both
 * addresses to scheme, host and port, and that step first requires isWebAddress to accept the
 * text. Later slicing relies on that check, so it has to stay in front. Text that fails to parse
 * yields an empty result or a refusal, not an exception.
 */
#include "platform/runtime/WebAddress.h"

#include <cctype>
#include <optional>

namespace platform::runtime {

std::string schemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    // Digits and "+", "-", "." count only after the first letter, so "1a:" has no scheme. A "/" or
    // "?" before the colon also ends the search with nothing.
    const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
    scheme += char(std::tolower(c));
  }
  return scheme;
}

namespace {

struct Origin {
  std::string scheme;
  std::string host;  // lower case
  int port = 0;      // the scheme's own port when none is written
};

// The origin of an http or https address; nothing for anything else or a malformed port.
std::optional<Origin> originOf(std::string_view url) {
  if (!isWebAddress(url)) return std::nullopt;
  Origin o;
  o.scheme = schemeOf(url);
  // Skips the scheme and "://", which isWebAddress has already found there.
  const std::string_view rest = url.substr(o.scheme.size() + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // What stands before the last "@" is a user, never the host ("http://club@other/").
  const std::size_t at = authority.rfind('@');
  std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
  std::string_view portText;
  const std::size_t bracket = hostPort.rfind(']');
  const std::size_t colon = hostPort.rfind(':');
  // A colon inside brackets belongs to an IPv6 host: "[::1]" has no port, while in "[::1]:8080"
  // the last colon follows the bracket and splits off 8080.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    portText = hostPort.substr(colon + 1);
    hostPort = hostPort.substr(0, colon);
  }
  if (hostPort.empty()) return std::nullopt;
  for (const char c : hostPort) o.host += char(std::tolower(static_cast<unsigned char>(c)));
  if (portText.empty()) {
    o.port = o.scheme == "https" ? 443 : 80;
    return o;
  }
  // Five digits at most keep the sum below far from overflowing an int; 99999 still gets through
  // here and is refused by the range test.
  if (portText.size() > 5) return std::nullopt;
  for (const char c : portText) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    o.port = o.port * 10 + (c - '0');
  }
  if (o.port == 0 || o.port > 65535) return std::nullopt;
  return o;
}

}  // namespace

bool mayRedirect(std::string_view from, std::string_view to, RedirectScope scope) {
  const auto a = originOf(from);
  const auto b = originOf(to);
  // An address without an origin matches nothing, not even itself.
  if (!a || !b || a->scheme != b->scheme) return false;
  if (scope == RedirectScope::SameScheme) return true;
  if (a->host != b->host) return false;
  return scope == RedirectScope::SameHost || a->port == b->port;
}

bool sameOrigin(std::string_view a, std::string_view b) { return mayRedirect(a, b, RedirectScope::SameOrigin); }

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decodeQueryPart(std::string_view part) {
  std::string out;
  out.reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < part.size() && hexDigit(part[i + 1]) >= 0 && hexDigit(part[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter "A". The result is a raw byte, so a multi-byte
      // character is rebuilt from several such escapes.
      out += char(hexDigit(part[i + 1]) * 16 + hexDigit(part[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> queryParameter(std::string_view url, std::string_view name) {
  const std::size_t question = url.find('?');
  if (question == std::string_view::npos) return std::nullopt;
  std::string_view query = url.substr(question + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    // Pairs are split before decoding, so an escaped "%26" or "%3D" stays part of a name or value.
    const std::string_view pair = query.substr(0, amp);
    const std::size_t eq = pair.find('=');
    // A name without "=" is present but empty: in "?a=1&b&a=2", "a" gives "1", "b" gives an empty
    // string and "c" gives nothing.
    if (decodeQueryPart(pair.substr(0, eq)) == name)
      return eq == std::string_view::npos ? std::string() : decodeQueryPart(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  return std::nullopt;
}

bool isWebAddress(std::string_view url) {
  for (const char ch : url) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  const std::string scheme = schemeOf(url);
  if (scheme != "http" && scheme != "https") return false;
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (!rest.starts_with("//")) return false;
  // Without a path, query or fragment the search gives npos; less 2 that is still a huge count,
  // which substr cuts to the end of the text.
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  // "user@" and ":port" may stand around the host, but a host there must be.
  const std::size_t at = authority.rfind('@');
  const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !hostPort.empty() && hostPort.front() != ':';
}

}  // namespace platform::runtime
