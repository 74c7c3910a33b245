#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/NativeObject.h"

namespace app {

// String helpers of the app: first-letter case (JSON key to field name), number
// padding and grouping, character-class checks, display width, and the encoded,
// compressed size of a text. Characters are counted in UTF-16 code units; case
// changes touch the Latin letters A to Z only.
class MyString {
 public:
  static constexpr std::string_view kUnitError = "参数只能使用B、K、M";

  static std::string toLowerCaseFirstOne(std::string_view s);
  static std::string toUpperCaseFirstOne(std::string_view s);
  // Empty stays empty; one character is upper-cased; else first upper, the rest lower.
  static std::string toFirstUpperCase(std::string_view s);

  // n in decimal, zero-padded on the left to `width` digits (5 -> "05" for width 2).
  static std::string addZero(int width, std::uint64_t n);
  // The value's decimal text with its fraction zero-filled on the right to `width`
  // digits (2 and 5 give "5.00"); a longer fraction stays.
  static std::string addZeroFromDecimals(int width, double value);
  // The decimal text cut into groups of three characters from the right, joined
  // by ","; every character counts, a sign or a decimal point included.
  static std::string addComma(double n);

  static std::string getEventHtmlString(std::string_view src, std::string_view eventKey = "#");

  static bool isOnlyLetter(std::string_view s);  // Latin letters and blanks
  static bool isOnlyNumber(std::string_view s);  // digits and "."
  static bool isOnlyUint(std::string_view s);    // digits

  // A qualified class name cut after "::" (the last one), else after "as$".
  static std::string getClassName(std::string_view qualifiedName);
  static std::string getClassName(const platform::runtime::NativeObject& object);

  // Display width: characters above code 255 count 2, others 1.
  static int getChineseAndEnglishLength(std::string_view s);
  // Pieces of size x 1024 characters, the last one shorter; none for the empty text.
  static std::vector<std::string> splitAboutSize(std::string_view s, int size);

  // False when either is empty; otherwise whether mask occurs in value.
  static bool hasMaskString(std::string_view value, std::string_view mask);
  static bool hasMaskStringInList(std::string_view value, std::span<const std::string> masks);

  // Size of the text encoded in charSet and, with needCompress, zlib-compressed:
  // bytes for unit "B", kilobytes for "K", megabytes for "M". Another unit throws
  // std::invalid_argument with kUnitError. A character the set lacks is written as "?".
  static double getByteLegth(std::string_view text, bool needCompress = false, std::string_view unit = "B",
                             std::string_view charSet = "cn-gb");
};

}  // namespace app
