/*
 * Checks the codec and the data before decoding, so that callers get either a bitmap that isn't
 * empty or nothing.
 */
#include "platform/runtime/ImageCodec.h"

#include "platform/runtime/Runtime.h"

namespace platform::runtime {

std::optional<display::Bitmap> decodePicture(const Bytes& data) {
  auto* codec = Runtime::current().images;
  if (!codec || data.empty()) return std::nullopt;
  auto bitmap = codec->decode(data);
  if (!bitmap || bitmap->isEmpty()) return std::nullopt;
  return bitmap;
}

}  // namespace platform::runtime
