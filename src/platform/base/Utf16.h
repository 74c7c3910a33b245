#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::base {

// Counting of texts as the original runtime counted them: in UTF-16 code units,
// so a Chinese character is one unit and an emoji outside the basic plane two.
// Texts are UTF-8; a byte that is not part of valid UTF-8 counts as one unit
// (U+FFFD). Where a cut falls between the two halves of a pair, the lone half
// comes out as U+FFFD.
class Utf16 {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  static std::size_t length(std::string_view utf8);
  // The units from start up to (not including) end, as String.substring: both are
  // clamped to the length, and a start past the end swaps them.
  static std::string substring(std::string_view utf8, std::size_t start, std::size_t end = npos);
  // The code unit at index, or -1 past the end (where the original gave NaN).
  static int charCodeAt(std::string_view utf8, std::size_t index);

  static std::u16string toUtf16(std::string_view utf8);
  // The code point of the UTF-8 sequence at utf8[i] and its length in bytes;
  // -1 (with length 1) where the bytes there are not valid UTF-8 (overlong
  // forms, surrogates and values past U+10FFFF included).
  // Appends the UTF-8 form of a code point.
  static void appendUtf8(std::string& out, char32_t codePoint);
  static long decodeUtf8At(std::string_view utf8, std::size_t i, std::size_t& length);
  static std::string fromUtf16(std::u16string_view units);
};

}  // namespace platform::base

// The runtime layer knows them by these names.
namespace platform::runtime {
using base::Utf16;
}  // namespace platform::runtime
