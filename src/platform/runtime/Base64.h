#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::runtime {

// Base64 of RFC 4648: the standard alphabet, "=" padding, one line without breaks.
class Base64 {
 public:
  static std::string encode(std::span<const std::uint8_t> bytes);
  static std::string encode(std::string_view text) {
    return encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  // Accepts the text with or without padding and skips line breaks and blanks;
  // nothing when another character stands in it or the length cannot be Base64.
  static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace platform::runtime
