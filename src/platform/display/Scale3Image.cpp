/*
 * Draws a texture as three slices along one axis, each stretched across the full other axis. The
 * constructor takes its starting size from the texture, and render turns the region sizes into
 * source edges, gets matching target edges from sliceEdges and draws the slices pair by pair.
 */
#include "platform/display/Scale3Image.h"

#include <algorithm>

#include "platform/display/TextureDrawing.h"

namespace platform::display {

Scale3Image::Scale3Image(Scale3Textures textures)
    : SizedDisplayObject(textures.texture ? textures.texture->width() : 0,
                         textures.texture ? textures.texture->height() : 0),
      textures_(std::move(textures)) {}

// The size stays as it was, even if the new texture has other dimensions.
void Scale3Image::setTextures(Scale3Textures textures) {
  textures_ = std::move(textures);
  setRequiresRedraw();
}

void Scale3Image::setSmoothing(bool on) {
  if (on == smoothing_) return;
  smoothing_ = on;
  setRequiresRedraw();
}

void Scale3Image::render(Painter& painter, const RenderState& state) {
  const Texture* texture = textures_.texture.get();
  if (!texture) return;
  const bool horizontal = textures_.direction == Direction::Horizontal;
  // "along" is the direction of the slices, "across" the other axis.
  const double texAlong = horizontal ? texture->width() : texture->height();
  const double texAcross = horizontal ? texture->height() : texture->width();
  const double along = horizontal ? ownWidth() : ownHeight();
  const double across = horizontal ? ownHeight() : ownWidth();
  if (texAlong <= 0 || texAcross <= 0) return;

  const double a = std::clamp(textures_.firstRegionSize, 0.0, texAlong);
  // The lower bound a keeps the edges in order when the second region's size is negative; one that
  // is too large leaves the third region empty.
  const double b = std::clamp(a + textures_.secondRegionSize, a, texAlong);
  const std::array<double, 4> source{0, a, b, texAlong};
  // A horizontal 30 by 10 texture with regions 10 and 10, shown at 100 by 20, has capScale 2, so
  // ends of 20 each are requested.
  const double capScale = across / texAcross;
  const auto target = texturedrawing::sliceEdges(along, a * capScale, (texAlong - b) * capScale);
  for (int i = 0; i < 3; ++i) {
    const double s0 = source[i], s1 = source[i + 1] - source[i];
    const double t0 = target[i], t1 = target[i + 1] - target[i];
    const Rect from = horizontal ? Rect{s0, 0, s1, texAcross} : Rect{0, s0, texAcross, s1};
    const Rect to = horizontal ? Rect{t0, 0, t1, across} : Rect{0, t0, across, t1};
    texturedrawing::drawPart(painter, state, *texture, from, to, smoothing_);
  }
}

}  // namespace platform::display
