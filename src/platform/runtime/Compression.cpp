/*
 * Packs and unpacks whole zlib streams in memory. Packing sizes its buffer once for the worst
 * case; unpacking cannot know the final size, so it grows the output chunk by chunk up to a limit.
 */
#include "platform/runtime/Compression.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

namespace platform::runtime {

std::vector<std::uint8_t> Compression::compress(std::span<const std::uint8_t> data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib compression failed");  // only on memory exhaustion
  }
  // compress2 has replaced the bound in size with the length it really wrote.
  out.resize(size);
  return out;
}

std::optional<std::vector<std::uint8_t>> Compression::uncompress(std::span<const std::uint8_t> data,
                                                                 std::size_t maxSize) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return std::nullopt;
  std::vector<std::uint8_t> out;
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (out.size() >= maxSize) break;
    // 100 input bytes ask for 4096 bytes of room, 2000 ask for 8000, but never more than is left
    // below maxSize.
    const std::size_t chunk = std::min<std::size_t>(std::max<std::size_t>(data.size() * 4, 4096), maxSize - out.size());
    const std::size_t before = out.size();
    out.resize(before + chunk);
    zs.next_out = out.data() + before;
    zs.avail_out = static_cast<uInt>(chunk);
    rc = inflate(&zs, Z_NO_FLUSH);
    out.resize(before + (chunk - zs.avail_out));
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // the input ended before the stream did
  }
  // Stopping at the limit leaves rc at Z_OK, and bytes after the stream's end leave avail_in above
  // 0; both are refused.
  const bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
  inflateEnd(&zs);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace platform::runtime
