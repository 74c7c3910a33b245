#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Bitmap.h"
#include "platform/base/Geometry.h"

namespace platform::display {

// A picture on the display: the pixels of a root bitmap, or a region of another
// texture (an atlas entry), with an optional frame that pads the region back to
// its untrimmed size. Sizes are in points: pixels divided by the scale.
// Textures are shared: an evicted texture keeps showing wherever it is used.
class Texture {
 public:
  static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1.0);
  // A region (in the parent's points) of another texture; `frame` places the
  // region inside a larger logical picture (x and y are usually negative).
  static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, Rect region,
                                              std::optional<Rect> frame = std::nullopt);
  // A texture of one colour, for placeholders and tests.
  static std::shared_ptr<Texture> solid(int width, int height, Color color, double scale = 1.0);

  // The logical size in points (the frame's size when there is a frame).
  double width() const { return frame_ ? frame_->width : region_.width; }
  double height() const { return frame_ ? frame_->height : region_.height; }
  double scale() const { return root_->scale; }
  const std::optional<Rect>& frame() const { return frame_; }
  // The region of the root bitmap this texture shows, in points of the root.
  const Rect& region() const { return region_; }
  const Bitmap& bitmap() const { return root_->bitmap; }

  // Replaces the pixels of the root (a live camera picture); every texture over
  // this root shows the new pixels at the next frame.
  void upload(Bitmap bitmap);
  // Grows with every upload, so a backend knows its converted copy is stale.
  std::uint64_t version() const { return root_->version; }

  // A backend's converted copy of the root pixels (for Qt, a QImage), kept with
  // the root so that it dies with it. Opaque to everything but the backend.
  std::shared_ptr<void>& backendCache() const { return root_->backendCache; }
  std::uint64_t& backendCacheVersion() const { return root_->backendCacheVersion; }

 private:
  struct Root {
    Bitmap bitmap;
    double scale = 1;
    std::uint64_t version = 1;
    std::shared_ptr<void> backendCache;
    std::uint64_t backendCacheVersion = 0;
  };
  Texture() = default;
  std::shared_ptr<Root> root_;
  Rect region_;
  std::optional<Rect> frame_;
};

}  // namespace platform::display
