/*
 * Draws a texture as a three by three grid of slices. Each axis is handled by itself: the grid
 * gives four source edges, sliceEdges gives four target edges, and render pairs the columns and
 * rows of both to draw the cells.
 */
#include "platform/display/Scale9Image.h"

#include <algorithm>

#include "platform/display/TextureDrawing.h"

namespace platform::display {
namespace {
// The edges of the three source slices along one axis of the texture, the grid kept inside it.
std::array<double, 4> sourceEdges(double size, double gridStart, double gridSize) {
  // A size of 20 with a grid from 5 and 30 long gives edges 0, 5, 20, 20: the last slice is empty.
  // Clamping b to at least a keeps a negative grid size from reversing the edges.
  const double a = std::clamp(gridStart, 0.0, size);
  const double b = std::clamp(gridStart + gridSize, a, size);
  return {0, a, b, size};
}
}  // namespace

Scale9Image::Scale9Image(Scale9Textures textures)
    : SizedDisplayObject(textures.texture ? textures.texture->width() : 0,
                         textures.texture ? textures.texture->height() : 0),
      textures_(std::move(textures)) {}

void Scale9Image::setTextures(Scale9Textures textures) {
  textures_ = std::move(textures);
  setRequiresRedraw();
}

void Scale9Image::setSmoothing(bool on) {
  if (on == smoothing_) return;
  smoothing_ = on;
  setRequiresRedraw();
}

void Scale9Image::render(Painter& painter, const RenderState& state) {
  const Texture* texture = textures_.texture.get();
  if (!texture) return;
  const Rect& grid = textures_.grid;
  const auto sx = sourceEdges(texture->width(), grid.x, grid.width);
  const auto sy = sourceEdges(texture->height(), grid.y, grid.height);
  // The outer slices pass their source sizes unscaled, which is what keeps the corners at their
  // own size.
  const auto tx = texturedrawing::sliceEdges(ownWidth(), sx[1], sx[3] - sx[2]);
  const auto ty = texturedrawing::sliceEdges(ownHeight(), sy[1], sy[3] - sy[2]);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const Rect target{tx[col], ty[row], tx[col + 1] - tx[col], ty[row + 1] - ty[row]};
      texturedrawing::drawPart(painter, state, *texture, source, target, smoothing_);
    }
  }
}

}  // namespace platform::display
