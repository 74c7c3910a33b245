/*
 * Answers decode calls with a blank bitmap of the configured size and colour, never reading the
 * bytes themselves.
 */
#include "platform/testing/FakeImageCodec.h"

namespace platform::testing {

std::optional<display::Bitmap> FakeImageCodec::decode(const runtime::Bytes& data) {
  // Counts failed decodes as well.
  ++decodeCount_;
  if (failing_ || data.empty()) return std::nullopt;
  return display::Bitmap(width_, height_, fill_);
}

std::optional<runtime::Bytes> FakeImageCodec::encodeJpeg(const display::Bitmap&, int) { return std::nullopt; }

std::optional<runtime::Bytes> FakeImageCodec::encodePng(const display::Bitmap&) { return std::nullopt; }

}  // namespace platform::testing
