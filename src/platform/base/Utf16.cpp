/*
 * Measures, cuts and indexes UTF-8 text in UTF-16 code units, and converts between the two forms.
 * Reading goes through next, which wraps decodeUtf8At and turns an undecodable byte into U+FFFD,
 * so length, charCodeAt and toUtf16 agree on unit positions even for malformed text. Writing goes
 * through appendUtf8. A code point from 0x10000 up counts as two units, a surrogate pair.
 */
#include "platform/base/Utf16.h"

#include <algorithm>

namespace platform::base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at s[i] and moves i past it; an invalid byte is U+FFFD and one byte long.
char32_t next(std::string_view s, std::size_t& i) {
  std::size_t len = 1;
  const long cp = Utf16::decodeUtf8At(s, i, len);
  i += len;
  return cp < 0 ? kReplacement : static_cast<char32_t>(cp);
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::size_t Utf16::length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) units += next(utf8, i) >= 0x10000 ? 2 : 1;
  return units;
}

// Bounds are clamped first, then swapped when reversed: on a five-unit text, (4, 1) gives units 1
// to 3. A cut through a surrogate pair leaves a lone half, which comes back as U+FFFD.
std::string Utf16::substring(std::string_view utf8, std::size_t start, std::size_t end) {
  if (isAscii(utf8)) {  // the common case: units are bytes
    start = std::min(start, utf8.size());
    end = std::min(end, utf8.size());
    if (start > end) std::swap(start, end);
    return std::string(utf8.substr(start, end - start));
  }
  const std::u16string units = toUtf16(utf8);
  start = std::min(start, units.size());
  end = std::min(end, units.size());
  if (start > end) std::swap(start, end);
  return fromUtf16(std::u16string_view(units).substr(start, end - start));
}

// Walks from the start on each call, since a unit index has no fixed byte offset; an index past
// the end gives -1.
int Utf16::charCodeAt(std::string_view utf8, std::size_t index) {
  std::size_t unit = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = next(utf8, i);
    if (cp >= 0x10000) {
      if (index == unit) return static_cast<int>(0xD800 + ((cp - 0x10000) >> 10));
      if (index == unit + 1) return static_cast<int>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      unit += 2;
    } else {
      if (index == unit) return static_cast<int>(cp);
      unit += 1;
    }
  }
  return -1;
}

std::u16string Utf16::toUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: no code point takes more units than bytes.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = next(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600: its top ten bits give 0xD83D, its low ten 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16::fromUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      Utf16::appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      Utf16::appendUtf8(out, kReplacement);
    } else {
      Utf16::appendUtf8(out, u);
    }
  }
  return out;
}

// Needs i < s.size(). On failure len stays 1, so next steps one byte and tries again there: E2 82
// 41 reads as two U+FFFD and an A.
long Utf16::decodeUtf8At(std::string_view s, std::size_t i, std::size_t& len) {
  const auto c = static_cast<unsigned char>(s[i]);
  len = 1;
  if (c < 0x80) return c;
  std::size_t n = 0;
  unsigned long min = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, min = 0x10000;
  } else {
    return -1;
  }
  if (i + n > s.size()) return -1;
  // Keeps the lead byte's payload bits: E2 82 AC starts as 0x2, then becomes 0x82 and 0x20AC.
  unsigned long cp = c & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The min test rejects overlong forms such as E0 80 80, which the lead byte ranges let through.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  len = n;
  return static_cast<long>(cp);
}

// Does no checking of its own; fromUtf16 replaces lone surrogates before calling it.
void Utf16::appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace platform::base
