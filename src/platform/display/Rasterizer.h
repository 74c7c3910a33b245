#pragma once

#include <functional>

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Paints into pixels in memory: the classic bitmaps' drawing and screenshots
// need a Painter whose surface is a Bitmap. The backend installs one at start.
class Rasterizer {
 public:
  virtual ~Rasterizer();
  // Runs `draw` with a painter over `target`, whose pixels are drawn over (not
  // cleared); the painter's device space is the bitmap's pixel grid.
  virtual void paintInto(Bitmap& target, const std::function<void(Painter&)>& draw) = 0;

  // The installed rasterizer, or null before the backend has installed one.
  static Rasterizer* instance();
  static void setInstance(Rasterizer* rasterizer);
};

}  // namespace platform::display
