/*
 * Text helpers over UTF-8 strings that work in three different units. Case changes and character
 * checks go byte by byte and touch only ASCII; display width and splitting count UTF-16 units;
 * getByteLegth counts the bytes of the text in a chosen character set, optionally after
 * compression. That last path runs through encodeLeniently, which falls back to encoding one
 * sequence at a time when the whole text does not convert. Nothing is shared between calls, and
 * results are new values.
 */
#include "app/utils/MyString.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Utf16.h"
#include "platform/base/Value.h"
#include "platform/runtime/Compression.h"
#include "platform/runtime/TextEncoding.h"

namespace app {
namespace {

using platform::runtime::Utf16;

// Bytes of multi-byte UTF-8 characters lie above the ASCII letters, so these pass them through
// unchanged and a text can be converted byte by byte without damage.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes of the UTF-8 sequence that starts at s[i] (1 for a byte that starts none).
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the text counts as one byte, which also keeps the loop below
  // inside the text.
  if (i + len > s.size()) return 1;
  for (std::size_t k = 1; k < len; ++k) {
    // Bytes after the first must have the form 10xxxxxx; otherwise the first byte stands alone and
    // the caller resumes at the next one.
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return len;
}

// The text in the named set, each character the set lacks written as "?", as the
// runtime's byte buffer wrote it; a set the converter does not know writes UTF-8.
std::vector<std::uint8_t> encodeLeniently(std::string_view text, std::string_view charSet) {
  auto whole = platform::runtime::TextEncoding::encode(text, charSet);
  if (whole.ok) return std::move(whole.bytes);
  // Encoding a lone "?" tells the two causes of failure apart: if even that fails, the set itself
  // is taken as unknown and the text's own bytes are returned.
  if (!platform::runtime::TextEncoding::encode("?", charSet).ok) return {text.begin(), text.end()};
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = sequenceLength(text, i);
    auto one = platform::runtime::TextEncoding::encode(text.substr(i, len), charSet);
    if (one.ok) {
      out.insert(out.end(), one.bytes.begin(), one.bytes.end());
    } else {
      // One "?" stands for the whole sequence, so a three-byte character the set lacks adds a
      // single byte to the result.
      out.push_back('?');
    }
    i += len;
  }
  return out;
}

}  // namespace

std::string MyString::toLowerCaseFirstOne(std::string_view s) {
  std::string out(s);
  if (!out.empty()) out[0] = lowerAscii(out[0]);
  return out;
}

std::string MyString::toUpperCaseFirstOne(std::string_view s) {
  std::string out(s);
  if (!out.empty()) out[0] = upperAscii(out[0]);
  return out;
}

std::string MyString::toFirstUpperCase(std::string_view s) {
  std::string out(s);
  if (out.empty()) return out;
  out[0] = upperAscii(out[0]);
  // One character is only upper-cased; a longer text has its rest lower-cased.
  if (Utf16::length(s) > 1) {
    std::transform(out.begin() + 1, out.end(), out.begin() + 1, lowerAscii);
  }
  return out;
}

// Pads but does not cut: width 2 turns 7 into "07" and leaves 123 as it is. A width of zero or
// less adds nothing.
std::string MyString::addZero(int width, std::uint64_t n) {
  std::string digits = std::to_string(n);
  if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return digits;
}

// Guarantees a fraction of at least `width` digits and neither rounds nor shortens: with width 2,
// 3 becomes "3.0" and then "3.00", while 1.234 stays unchanged.
std::string MyString::addZeroFromDecimals(int width, double value) {
  std::string text = platform::runtime::Value::numberToString(value);
  auto dot = text.find('.');
  if (dot == std::string::npos) {
    text += ".0";
    // The point just added is the second character from the end.
    dot = text.size() - 2;
  }
  const std::size_t fraction = text.size() - dot - 1;
  if (width > 0 && fraction < static_cast<std::size_t>(width)) {
    text.append(static_cast<std::size_t>(width) - fraction, '0');
  }
  return text;
}

std::string MyString::addComma(double n) {
  const std::string text = platform::runtime::Value::numberToString(n);
  std::string out;
  // The leading group takes what does not fill three characters: "1234567" has a head of 1 and
  // gives "1,234,567". With a head of 0 the output is still empty at the first group, so no comma
  // is put in front.
  const std::size_t head = text.size() % 3;
  out.append(text, 0, head);
  for (std::size_t i = head; i < text.size(); i += 3) {
    if (!out.empty()) out += ',';
    out.append(text, i, 3);
  }
  return out;
}

std::string MyString::getEventHtmlString(std::string_view src, std::string_view eventKey) {
  std::string out = "<a href='event:";
  out += eventKey;
  out += "'>";
  out += src;
  out += "</a>";
  return out;
}

// An empty text passes, here and in the two checks below, because all_of over nothing is true. A
// space counts as a letter.
bool MyString::isOnlyLetter(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' '; });
}

// Looks at single characters and not at the form of the number: "12.5" passes, and so does
// "1.2.3", while a sign fails.
bool MyString::isOnlyNumber(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return isDigit(c) || c == '.'; });
}

bool MyString::isOnlyUint(std::string_view s) { return std::all_of(s.begin(), s.end(), isDigit); }

std::string MyString::getClassName(std::string_view qualifiedName) {
  // The last "::" decides, so "a.b::Foo" gives "Foo"; the "as$" mark is looked for only when there
  // is none, and a name with neither comes back whole.
  if (const auto at = qualifiedName.rfind("::"); at != std::string_view::npos) {
    return std::string(qualifiedName.substr(at + 2));
  }
  if (const auto at = qualifiedName.rfind("as$"); at != std::string_view::npos) {
    return std::string(qualifiedName.substr(at + 3));
  }
  return std::string(qualifiedName);
}

std::string MyString::getClassName(const platform::runtime::NativeObject& object) {
  return getClassName(object.className());
}

int MyString::getChineseAndEnglishLength(std::string_view s) {
  int width = 0;
  // Units up to 255 take one column and higher ones two, so "ab中" measures 4. A character outside
  // the basic plane is two units and counts 4.
  for (const char16_t unit : Utf16::toUtf16(s)) width += unit > 255 ? 2 : 1;
  return width;
}

// `size` is in steps of 1024 UTF-16 units, not bytes: with size 1, a text of 2500 units gives
// pieces of 1024, 1024 and 452. An empty text gives no pieces.
std::vector<std::string> MyString::splitAboutSize(std::string_view s, int size) {
  std::vector<std::string> pieces;
  const std::size_t total = Utf16::length(s);
  if (total == 0) return pieces;
  // A size below one would never advance; the whole text is then one piece.
  const std::size_t step = size > 0 ? static_cast<std::size_t>(size) * 1024 : total;
  for (std::size_t start = 0; start < total; start += step) {
    pieces.push_back(Utf16::substring(s, start, std::min(total, start + step)));
  }
  return pieces;
}

bool MyString::hasMaskString(std::string_view value, std::string_view mask) {
  // The search would find an empty mask in any text, so it is ruled out first; blank entries in a
  // mask list therefore match nothing.
  if (value.empty() || mask.empty()) return false;
  return value.find(mask) != std::string_view::npos;
}

bool MyString::hasMaskStringInList(std::string_view value, std::span<const std::string> masks) {
  if (value.empty()) return false;
  return std::any_of(masks.begin(), masks.end(),
                     [value](const std::string& mask) { return hasMaskString(value, mask); });
}

double MyString::getByteLegth(std::string_view text, bool needCompress, std::string_view unit,
                              std::string_view charSet) {
  // The unit is checked before the text is encoded or compressed, so a wrong one throws without
  // that work being done.
  if (unit != "B" && unit != "K" && unit != "M") throw std::invalid_argument(std::string(kUnitError));
  std::vector<std::uint8_t> bytes = encodeLeniently(text, charSet);
  if (needCompress) bytes = platform::runtime::Compression::compress(bytes);
  const double size = static_cast<double>(bytes.size());
  // The result keeps its fraction: 1536 bytes give 1.5 in "K".
  if (unit == "K") return size / 1024;
  if (unit == "M") return size / 1048576;
  return size;
}

}  // namespace app
