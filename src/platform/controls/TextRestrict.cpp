/*
 * Parses a restrict pattern once into an ordered list of ranges, then answers each character by
 * running through that list from a starting value.
 */
#include "platform/controls/TextRestrict.h"

#include "platform/base/Utf16.h"

namespace platform::controls {
namespace {
std::vector<char32_t> codePoints(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    const long c = runtime::Utf16::decodeUtf8At(utf8, i, length);
    if (c >= 0) out.push_back(char32_t(c));
    i += length;
  }
  return out;
}
}  // namespace

TextRestrict::TextRestrict(std::string_view pattern) {
  const std::vector<char32_t> p = codePoints(pattern);
  // A leading "^" only sets the start value here; the loop meets it again and flips to taking out,
  // so "^<>" starts from everything and removes two characters.
  allowAll_ = !p.empty() && p[0] == U'^';
  bool allowing = true;
  for (std::size_t i = 0; i < p.size(); ++i) {
    char32_t c = p[i];
    if (c == U'^') {
      allowing = !allowing;
      continue;
    }
    if (c == U'\\' && i + 1 < p.size()) c = p[++i];
    char32_t last = c;
    // "a-z" is a range; a "-" at either end of the string stands for itself.
    if (i + 2 < p.size() && p[i + 1] == U'-') {
      std::size_t j = i + 2;
      if (p[j] == U'\\' && j + 1 < p.size()) ++j;
      last = p[j];
      // Leaves the index on the range's last character, so the loop's own step moves past it.
      i = j;
    }
    if (last < c) std::swap(c, last);
    ranges_.push_back({c, last, allowing});
  }
}

bool TextRestrict::allows(char32_t c) const {
  // With "A-Z^Q", Q is allowed by the first range and refused by the second, which has the last
  // word.
  bool allowed = allowAll_;
  for (const Range& r : ranges_)
    if (c >= r.first && c <= r.last) allowed = r.allowed;
  return allowed;
}

std::string TextRestrict::filter(std::string_view utf8) const {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    const long c = runtime::Utf16::decodeUtf8At(utf8, i, length);
    if (c >= 0 && allows(char32_t(c))) out.append(utf8.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace platform::controls
