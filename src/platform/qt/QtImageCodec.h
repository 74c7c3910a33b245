#pragma once

#include "platform/runtime/ImageCodec.h"

namespace platform::qt {

// Pictures through Qt's image readers and writers (PNG, JPEG, GIF).
class QtImageCodec : public runtime::ImageCodec {
 public:
  std::optional<display::Bitmap> decode(const runtime::Bytes& data) override;
  std::optional<runtime::Bytes> encodeJpeg(const display::Bitmap& bitmap, int quality) override;
  std::optional<runtime::Bytes> encodePng(const display::Bitmap& bitmap) override;
};

}  // namespace platform::qt
