/*
 * Does the arithmetic for cutting a length into slices and for drawing a piece of a texture whose
 * edges may have been trimmed. The drawing helper works out which stored pixels the piece covers
 * and makes at most one drawTexture call. Neither helper keeps state between calls.
 */
#include "platform/display/TextureDrawing.h"

#include <algorithm>

namespace platform::display::texturedrawing {

std::array<double, 4> sliceEdges(double total, double first, double last) {
  total = std::max(0.0, total);
  first = std::max(0.0, first);
  last = std::max(0.0, last);
  const double fixed = first + last;
  // With a total of 30 and slices of 20 and 40, k is 0.5 and the edges become 0, 10, 10, 30.
  if (fixed > total) {
    const double k = fixed > 0 ? total / fixed : 0;
    const double cut = first * k;
    return {0, cut, cut, total};
  }
  return {0, first, total - last, total};
}

void drawPart(Painter& painter, const RenderState& state, const Texture& texture, const Rect& source,
              const Rect& target, bool smoothing) {
  if (source.isEmpty() || target.isEmpty()) return;
  // Where the stored region sits inside the logical picture.
  const Rect& region = texture.region();
  // A frame x of -5 puts the stored region 5 points in from the picture's left edge.
  const double ox = texture.frame() ? -texture.frame()->x : 0;
  const double oy = texture.frame() ? -texture.frame()->y : 0;
  const Rect visible = source.intersection({ox, oy, region.width, region.height});
  if (visible.isEmpty()) return;
  const Rect from{visible.x - ox, visible.y - oy, visible.width, visible.height};
  if (visible == source) {
    // The usual case (nothing trimmed away): the target as given, without a rounding step.
    painter.drawTexture(state, texture, from, target, smoothing);
    return;
  }
  const double sx = target.width / source.width;
  const double sy = target.height / source.height;
  const double left = target.x + (visible.x - source.x) * sx;
  const double top = target.y + (visible.y - source.y) * sy;
  // Measured back from the target's far edges, so a side that lost nothing keeps the target's own
  // edge.
  const double right = target.right() - (source.right() - visible.right()) * sx;
  const double bottom = target.bottom() - (source.bottom() - visible.bottom()) * sy;
  painter.drawTexture(state, texture, from, {left, top, right - left, bottom - top}, smoothing);
}

}  // namespace platform::display::texturedrawing
