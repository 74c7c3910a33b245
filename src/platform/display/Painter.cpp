/*
 * Supplies the default tiling, built from one drawTexture() call per copy, row by row.
 */
#include "platform/display/Painter.h"

#include <cmath>

namespace platform::display {

void Painter::drawTiled(const RenderState& state, const Texture& texture, const Rect& target, double tileWidth,
                        double tileHeight, bool smoothing) {
  if (tileWidth <= 0 || tileHeight <= 0) return;
  const Rect full{0, 0, texture.region().width, texture.region().height};
  for (double y = target.y; y < target.bottom(); y += tileHeight) {
    for (double x = target.x; x < target.right(); x += tileWidth) {
      const double w = std::min(tileWidth, target.right() - x);
      const double h = std::min(tileHeight, target.bottom() - y);
      // Tiles at the edge are cut, not squeezed: with a target 25 wide and tiles of 10, the last
      // has w = 5 and shows half the texture's width.
      const Rect src{0, 0, full.width * w / tileWidth, full.height * h / tileHeight};
      drawTexture(state, texture, src, {x, y, w, h}, smoothing);
    }
  }
}

}  // namespace platform::display
