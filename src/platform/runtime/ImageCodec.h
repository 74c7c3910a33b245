#pragma once

#include <optional>
#include <string>

#include "platform/base/Bitmap.h"
#include "platform/base/Value.h"

namespace platform::runtime {

// Decodes pictures (PNG, JPEG, GIF) into display bitmaps, and encodes bitmaps.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  virtual std::optional<display::Bitmap> decode(const Bytes& data) = 0;
  // quality 0..100
  virtual std::optional<Bytes> encodeJpeg(const display::Bitmap& bitmap, int quality) = 0;
  virtual std::optional<Bytes> encodePng(const display::Bitmap& bitmap) = 0;
};

// The picture in `data` through the run's codec; none without a codec, for no
// data, or for data that holds no picture (or an empty one).
std::optional<display::Bitmap> decodePicture(const Bytes& data);

}  // namespace platform::runtime
