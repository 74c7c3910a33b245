/*
 * Fills a rectangle with copies of one texture by handing the painter the area and the size of one
 * tile. The constructor takes the area from the texture, or 0 by 0 without one; later changes of
 * texture or scale leave it alone and only ask for a redraw.
 */
#include "platform/display/TiledImage.h"

namespace platform::display {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double tileScale)
    : SizedDisplayObject(texture ? texture->width() : 0, texture ? texture->height() : 0),
      texture_(std::move(texture)),
      tileScale_(tileScale > 0 ? tileScale : 1.0) {}

void TiledImage::setTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  setRequiresRedraw();
}

// A scale of zero or less is ignored here, while the constructor turns it into 1.
void TiledImage::setTileScale(double scale) {
  if (scale <= 0 || scale == tileScale_) return;
  tileScale_ = scale;
  setRequiresRedraw();
}

void TiledImage::setSmoothing(bool on) {
  if (on == smoothing_) return;
  smoothing_ = on;
  setRequiresRedraw();
}

void TiledImage::render(Painter& painter, const RenderState& state) {
  if (!texture_ || ownWidth() <= 0 || ownHeight() <= 0) return;
  // Tiles repeat the stored region; a trimmed texture's padding is not repeated.
  const double tw = texture_->region().width * tileScale_;
  const double th = texture_->region().height * tileScale_;
  painter.drawTiled(state, *texture_, {0, 0, ownWidth(), ownHeight()}, tw, th, smoothing_);
}

}  // namespace platform::display
