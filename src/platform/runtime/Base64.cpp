/*
 * Converts bytes to Base64 text and back, three bytes to four characters of six bits each. The
 * decoding table is built from the encoding alphabet at compile time, so the two directions cannot
 * drift apart. Both functions handle full groups in a loop and the short last group afterwards.
 */
#include "platform/runtime/Base64.h"

#include <array>

namespace platform::runtime {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries are signed so that -1 can mark characters outside the alphabet; 0 is taken, as the value
// of "A".
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto kDecode = makeDecodeTable();

bool isSkipped(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  // One byte left gives two characters and "==", two give three and "=". For the byte 0x4D, n is
  // 0x4D0000, the sextets are 19 and 16, and the text is "TQ==".
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int held = 0;      // sextets in acc
  int padding = 0;   // "=" seen; only more "=" and skipped characters may follow
  for (const char c : text) {
    if (isSkipped(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    // The cast keeps characters above 127 from becoming negative indexes where char is signed.
    const int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0 || padding > 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (++held == 4) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
      held = 0;
    }
  }
  // A last group of one sextet cannot carry a byte; padding must fill the group it ends.
  if (held == 1 || (padding > 0 && held + padding != 4)) return std::nullopt;
  // Two sextets hold 12 bits, the low 4 being filler: "TQ" gives 19 * 64 + 16 = 1232, and 1232 >>
  // 4 is 0x4D. Three hold 18 bits, 2 of them filler.
  if (held == 2) {
    out.push_back(static_cast<std::uint8_t>(acc >> 4));
  } else if (held == 3) {
    out.push_back(static_cast<std::uint8_t>(acc >> 10));
    out.push_back(static_cast<std::uint8_t>(acc >> 2));
  }
  return out;
}

}  // namespace platform::runtime
