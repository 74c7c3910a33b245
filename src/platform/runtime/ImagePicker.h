#pragma once

#include <functional>
#include <optional>

#include "platform/base/Bitmap.h"
#include "platform/base/Value.h"

namespace platform::runtime {

// A picture the user chose: its pixels and the file's own encoded bytes.
struct PickedImage {
  display::Bitmap bitmap;
  Bytes bytes;
};

// The device's picture chooser. The answer comes later on the loop: the
// picture, or nothing when the user cancelled or the file was no picture.
class ImagePicker {
 public:
  using Picked = std::function<void(std::optional<PickedImage>)>;

  virtual ~ImagePicker() = default;
  virtual void pick(Picked done) = 0;
};

}  // namespace platform::runtime
