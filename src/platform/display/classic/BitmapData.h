#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::display {

class DisplayObject;
class Painter;

// Pixels with drawing, as the classic display list had them: fill, rounded
// rectangles, drawing a display object or a picture through a matrix, copying
// and cutting. Colours given and read are ARGB (not premultiplied); the pixels
// are kept premultiplied. A bitmap that is not transparent keeps every pixel
// opaque. Vector and picture drawing goes through the installed Rasterizer.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  explicit BitmapData(Bitmap pixels, bool transparent = true);

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  bool transparent() const { return transparent_; }
  const Bitmap& bitmap() const { return pixels_; }
  // Grows with every change, so a viewer knows its copy is stale.
  std::uint64_t version() const { return version_; }

  // 0 outside the bitmap.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  // Sets the pixels of the rectangle (clipped to the bitmap) to the colour, without blending.
  void fillRect(const Rect& rect, std::uint32_t argb);
  // Blends an antialiased rounded rectangle over the pixels.
  void fillRoundedRect(const Rect& rect, double radius, std::uint32_t argb);
  // Draws a display object (its children and content, not its own position)
  // through `matrix`; each object draws with its own smoothing.
  void draw(DisplayObject& source, const Matrix& matrix = {});
  // Draws a picture through `matrix`, smoothed when asked (for scaling).
  void draw(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = false);
  void draw(const Texture& source, const Matrix& matrix = {}, bool smoothing = false);
  // Copies a rectangle of another bitmap to `dest` as it is (no blending).
  void copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest);

  std::shared_ptr<BitmapData> clone() const;
  // A new bitmap of the part `area` (cut to this bitmap's size).
  std::shared_ptr<BitmapData> cut(const Rect& area) const;
  // A new texture of these pixels.
  std::shared_ptr<Texture> toTexture(double scale = 1) const;
  // Lets the pixels go; the bitmap is 0 x 0 afterwards.
  void dispose();

  // A display object showing these pixels, repainted when they change.
  void addViewer(const std::shared_ptr<DisplayObject>& viewer);

 private:
  void changed();
  void paint(const std::function<void(Painter&)>& draw);

  Bitmap pixels_;
  bool transparent_;
  std::uint64_t version_ = 1;
  std::vector<std::weak_ptr<DisplayObject>> viewers_;
};

}  // namespace platform::display
