/*
 * Draws one texture stretched over a stored size, which changes only in readjustSize(); the
 * setters request a redraw just when something really changes.
 */
#include "platform/display/Image.h"

#include "platform/display/TextureDrawing.h"

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) { readjustSize(); }

void Image::setTexture(std::shared_ptr<Texture> texture) {
  // Compares the pointers, not the pictures.
  if (texture == texture_) return;
  texture_ = std::move(texture);
  setRequiresRedraw();
}

void Image::readjustSize() {
  const double w = texture_ ? texture_->width() : 0;
  const double h = texture_ ? texture_->height() : 0;
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  setRequiresRedraw();
}

void Image::setSmoothing(bool on) {
  if (on == smoothing_) return;
  smoothing_ = on;
  setRequiresRedraw();
}

void Image::render(Painter& painter, const RenderState& state) {
  if (!texture_) return;
  // Source and target differ once a texture of another size is set: a 10 point wide one then fills
  // a stored width of 20.
  texturedrawing::drawPart(painter, state, *texture_, {0, 0, texture_->width(), texture_->height()},
                           {0, 0, width_, height_}, smoothing_);
}

}  // namespace platform::display
