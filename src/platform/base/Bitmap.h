#pragma once

#include <cstdint>
#include <vector>

namespace platform::base {

// Decoded pixels: premultiplied ARGB, 32 bits a pixel, rows top to bottom
// (the layout of Qt's ARGB32_Premultiplied, so a backend can wrap it as is).
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  std::uint32_t pixel(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  void setPixel(int x, int y, std::uint32_t p) { pixels[std::size_t(y) * width + x] = p; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace platform::base

// The display layer knows them by these names.
namespace platform::display {
using base::Bitmap;
}  // namespace platform::display
