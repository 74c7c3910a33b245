/*
 * Text operations over UTF-8 strings that keep no state between calls: each method works on its
 * arguments and returns a new value. Searching, replacing, splitting and trimming run directly on
 * the bytes, while methods that take or return positions convert to UTF-16 first, so their indices
 * differ from byte offsets once a text leaves ASCII. The file-local helpers carry the shared work:
 * characters() feeds toArray, reverse and split with an empty delimiter, replaceEach() drives the
 * entity conversion, and lowered() backs the variants that ignore case. replaceAll is built on
 * split, and the prefix and suffix tests go through isEmpty and so through trim.
 */
#include "app/utils/MyStringUtils.h"

#include <algorithm>

#include "app/utils/Singleton.h"
#include "app/utils/StringUtil.h"
#include "platform/base/Utf16.h"

namespace app {
namespace {

using platform::runtime::Utf16;

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// Works byte by byte on UTF-8, because the bytes of a multi-byte character all lie above 0x7F and
// never fall between 'A' and 'Z'.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

// The characters of a text, a surrogate pair kept together.
std::vector<std::string> characters(std::string_view s) {
  const std::u16string units = Utf16::toUtf16(s);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < units.size();) {
    // The i + 1 test comes before the read of the second unit, so a high surrogate at the very end
    // counts as a character by itself.
    const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
                      units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
    const std::size_t n = pair ? 2 : 1;
    out.push_back(Utf16::fromUtf16(std::u16string_view(units).substr(i, n)));
    i += n;
  }
  return out;
}

// Replaces from left to right without looking again at inserted text. `from` must not be empty:
// pos would then never move on and the loop would not end. The entries of kEntities meet this.
std::string replaceEach(std::string_view src, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at = src.find(from); at != std::string_view::npos; at = src.find(from, pos)) {
    out.append(src, pos, at - pos);
    out += to;
    pos = at + from.size();
  }
  out.append(src, pos);
  return out;
}

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether the bytes are whole, valid UTF-8 (the round trip through UTF-16 keeps them).
bool isValidUtf8(std::string_view s) { return Utf16::fromUtf16(Utf16::toUtf16(s)) == s; }

}  // namespace

MyStringUtils& MyStringUtils::getInstance() { return Singleton<MyStringUtils>::get(); }

std::string MyStringUtils::encodeXML(std::string_view text) const {
  std::string out(text);
  // "&" has to be the first entry: it is escaped before the other entities bring in ampersands of
  // their own. "<" becomes "&lt;", whereas a later "&" step would turn that into "&amp;lt;".
  for (const auto& [character, entity] : kEntities) out = replaceEach(out, character, entity);
  return out;
}

std::string MyStringUtils::decodeXML(std::string_view text) const {
  std::string out(text);
  for (const auto& [character, entity] : kEntities) out = replaceEach(out, entity, character);
  return out;
}

bool MyStringUtils::isEmpty(std::string_view s) const { return trim(s).empty(); }

// Scanning bytes is enough, as the six white space characters are single bytes in UTF-8. Other
// blanks, such as the no-break space, stay.
std::string MyStringUtils::trim(std::string_view s) const {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && isWhite(s[begin])) ++begin;
  while (end > begin && isWhite(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

std::string MyStringUtils::trimLeadingWhitespace(std::string_view s) const {
  const std::size_t begin = s.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : std::string(s.substr(begin));
}

std::string MyStringUtils::trimTrailingWhitespace(std::string_view s) const {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string MyStringUtils::replace(std::string_view src, std::string_view from, std::string_view to) const {
  const std::size_t at = src.find(from);
  if (at == std::string_view::npos) return std::string(src);
  // Only the first match is replaced. An empty `from` matches at 0, so `to` is then put in front
  // of the text.
  std::string out(src.substr(0, at));
  out += to;
  out += src.substr(at + from.size());
  return out;
}

std::string MyStringUtils::replaceAll(std::string_view src, std::string_view from, std::string_view to) const {
  // Joining the parts with `to` replaces each match. With an empty `from`, split yields single
  // characters, so "abc" and "-" give "a-b-c".
  const std::vector<std::string> parts = split(src, from);
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += to;
    out += parts[i];
  }
  return out;
}

bool MyStringUtils::startsWith(std::string_view s, std::string_view prefix) const {
  // isEmpty trims, so a prefix made only of blanks gives false even when the text begins with it.
  if (isEmpty(s) || isEmpty(prefix) || s.size() < prefix.size()) return false;
  return s.substr(0, prefix.size()) == prefix;
}

bool MyStringUtils::startsWithIgnoreCase(std::string_view s, std::string_view prefix) const {
  return startsWith(lowered(s), lowered(prefix));
}

bool MyStringUtils::endsWith(std::string_view s, std::string_view suffix) const {
  if (isEmpty(s) || isEmpty(suffix) || s.size() < suffix.size()) return false;
  return s.substr(s.size() - suffix.size()) == suffix;
}

bool MyStringUtils::endsWithIgnoreCase(std::string_view s, std::string_view suffix) const {
  return endsWith(lowered(s), lowered(suffix));
}

bool MyStringUtils::isNumeric(std::string_view s) const {
  std::size_t i = 0;
  // Moves the shared index i past a run of digits and returns how many there were; the checks
  // below rely on both effects.
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    const std::size_t fraction = digits();
    if (fraction == 0) return false;  // "1." is not a number here
    // Digits on either side of the point count, so ".5" passes with a mantissa of 0 + 1, while a
    // lone "." has already failed.
    mantissa += fraction;
  }
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over makes the text non-numeric, including blanks at the end, since nothing is
  // trimmed here.
  return i == s.size();
}

bool MyStringUtils::booleanValue(std::string_view s) const {
  const std::string t = lowered(trim(s));
  return t == "true" || t == "t" || t == "yes" || t == "1";
}

bool MyStringUtils::equalsIgnoreCase(std::string_view a, std::string_view b) const {
  return lowered(a) == lowered(b);
}

std::string MyStringUtils::encodeUTF(std::string_view s) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (const char ch : s) {
    // Without the unsigned type, a byte above 0x7F could be negative and c >> 4 would index
    // outside kHex. The byte 0xC3 gives "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MyStringUtils::decodeUTF(std::string_view s) const {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != '%') {
      out += s[i++];
      continue;
    }
    // A run of escapes is decoded together, so that the bytes of one character meet.
    const std::size_t runStart = i;
    std::string bytes;
    while (i + 2 < s.size() && s[i] == '%') {
      const int hi = hexValue(s[i + 1]);
      const int lo = hexValue(s[i + 2]);
      // Ends the run at a malformed escape, keeping the bytes read so far: "%41%zz" gives "A",
      // then "%zz" is copied character by character.
      if (hi < 0 || lo < 0) break;
      bytes += static_cast<char>(hi * 16 + lo);
      i += 3;
    }
    if (bytes.empty()) {
      out += s[i++];
    } else if (isValidUtf8(bytes)) {
      out += bytes;
    } else {
      // One bad sequence keeps the whole run as written: "%41%FF" stays unchanged, although "%41"
      // alone would give "A".
      out.append(s, runStart, i - runStart);
    }
  }
  return out;
}

std::string MyStringUtils::replaceVariableWithParams(std::string_view text,
                                                     const platform::runtime::ValueList& args) const {
  std::string out(text);
  for (std::size_t n = 1; n <= args.size(); ++n) {
    // Placeholders count from 1 and arguments from 0. Since replace changes one match, a second
    // "{#1}" in the text remains.
    out = replace(out, "{#" + std::to_string(n) + "}", StringUtil::argumentText(args[n - 1]));
  }
  return out;
}

int MyStringUtils::indexOf(std::string_view s, std::string_view search, int start) const {
  const std::u16string units = Utf16::toUtf16(s);
  // Clamped to the range 0 to the text's length, so a negative start searches from the beginning.
  const std::size_t from = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 0)), units.size());
  const std::size_t at = units.find(Utf16::toUtf16(search), from);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int MyStringUtils::lastIndexOf(std::string_view s, std::string_view search, int start) const {
  const std::u16string units = Utf16::toUtf16(s);
  // Only -1 means the end; any other negative start becomes 0, which leaves index 0 as the sole
  // possible match.
  const std::size_t from = start == -1 ? std::u16string::npos : static_cast<std::size_t>(std::max(start, 0));
  const std::size_t at = units.rfind(Utf16::toUtf16(search), from);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

std::string MyStringUtils::subString(std::string_view s, int start, int end) const {
  const std::size_t from = static_cast<std::size_t>(std::max(start, 0));
  const std::size_t to = end == -1 ? Utf16::npos : static_cast<std::size_t>(std::max(end, 0));
  return Utf16::substring(s, from, to);
}

std::string MyStringUtils::substr(std::string_view s, int start, int length) const {
  const auto total = static_cast<long long>(Utf16::length(s));
  // A negative start counts back from the end and stops at 0. For "hello", start -3 and length 2,
  // from is 5 - 3 = 2 and to is 4, which gives "ll". The sums use long long so that a large length
  // cannot overflow int.
  long long from = start < 0 ? std::max(total + start, 0LL) : std::min<long long>(start, total);
  const long long to = length == -1 ? total : std::min(total, from + std::max(length, 0));
  return Utf16::substring(s, static_cast<std::size_t>(from), static_cast<std::size_t>(std::max(from, to)));
}

std::vector<std::string> MyStringUtils::toArray(std::string_view s) const { return characters(s); }

std::vector<std::string> MyStringUtils::split(std::string_view s, std::string_view delimiter) const {
  // An empty delimiter would match at pos forever without advancing, so it is handled apart and
  // gives the single characters.
  if (delimiter.empty()) return characters(s);
  std::vector<std::string> parts;
  std::size_t pos = 0;
  for (std::size_t at = s.find(delimiter); at != std::string_view::npos; at = s.find(delimiter, pos)) {
    parts.emplace_back(s.substr(pos, at - pos));
    pos = at + delimiter.size();
  }
  // The rest is added even when empty: "a,b," split at "," gives "a", "b" and "", and an empty
  // text gives one empty part.
  parts.emplace_back(s.substr(pos));
  return parts;
}

bool MyStringUtils::contains(std::string_view s, std::string_view search) const {
  return s.find(search) != std::string_view::npos;
}

bool MyStringUtils::equals(std::string_view a, std::string_view b) const { return a == b; }

std::string MyStringUtils::reverse(std::string_view s) const {
  std::vector<std::string> chars = characters(s);
  std::string out;
  out.reserve(s.size());
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) out += *it;
  return out;
}

std::string MyStringUtils::charAt(std::string_view s, int index) const {
  if (index < 0) return {};
  // Takes one UTF-16 unit, so a character stored as a surrogate pair spans two indices; toArray is
  // the method that keeps such pairs whole.
  return Utf16::substring(s, static_cast<std::size_t>(index), static_cast<std::size_t>(index) + 1);
}

int MyStringUtils::charCodeAt(std::string_view s, int index) const {
  if (index < 0) return -1;
  return Utf16::charCodeAt(s, static_cast<std::size_t>(index));
}

std::string MyStringUtils::toUpperCase(std::string_view s) const {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), upperAscii);
  return out;
}

std::string MyStringUtils::toLowerCase(std::string_view s) const { return lowered(s); }

}  // namespace app
