#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::runtime {

// zlib compression of bytes (the zlib format with its header and checksum, as the
// original runtime's byte buffer compressed).
class Compression {
 public:
  // Uncompressing stops past this size, so a small hostile input cannot fill the memory.
  static constexpr std::size_t kDefaultMaxSize = 256u << 20;

  static std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data);
  // Nothing when the data is not one whole zlib stream or would grow past maxSize.
  static std::optional<std::vector<std::uint8_t>> uncompress(std::span<const std::uint8_t> data,
                                                             std::size_t maxSize = kDefaultMaxSize);
};

}  // namespace platform::runtime
