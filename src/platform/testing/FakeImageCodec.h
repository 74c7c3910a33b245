#pragma once

#include <optional>

#include "platform/runtime/ImageCodec.h"

namespace platform::testing {

// Decodes nothing: any non-empty bytes come back as a bitmap of the size set
// here, filled with one colour; empty bytes, or every call after failNext(),
// come back as nothing. Encoding gives nothing (no fake needs it yet).
class FakeImageCodec : public runtime::ImageCodec {
 public:
  FakeImageCodec(int width = 640, int height = 1136, std::uint32_t fill = 0xFF102040u)
      : width_(width), height_(height), fill_(fill) {}

  void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void setFailing(bool failing) { failing_ = failing; }
  int decodeCount() const { return decodeCount_; }

  std::optional<display::Bitmap> decode(const runtime::Bytes& data) override;
  std::optional<runtime::Bytes> encodeJpeg(const display::Bitmap& bitmap, int quality) override;
  std::optional<runtime::Bytes> encodePng(const display::Bitmap& bitmap) override;

 private:
  int width_;
  int height_;
  std::uint32_t fill_;
  bool failing_ = false;
  int decodeCount_ = 0;
};

}  // namespace platform::testing
