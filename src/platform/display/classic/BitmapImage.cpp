/*
 * Shows a BitmapData by drawing a texture copy of its pixels at the object's own origin. Each
 * render compares the data's version with the one last uploaded and refreshes the copy only when
 * they differ.
 */
#include "platform/display/classic/BitmapImage.h"

namespace platform::display {

BitmapImage::BitmapImage(std::shared_ptr<BitmapData> data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

void BitmapImage::setBitmapData(std::shared_ptr<BitmapData> data) {
  if (data == data_) return;
  data_ = std::move(data);
  watching_ = false;
  // The cached texture must go with the old data: every BitmapData counts its versions from 1, so
  // the new one could match textureVersion_ and the old pixels would stay on show.
  texture_.reset();
  setRequiresRedraw();
}

void BitmapImage::setSmoothing(bool on) {
  if (on == smoothing_) return;
  smoothing_ = on;
  setRequiresRedraw();
}

Rect BitmapImage::localBounds() const {
  return data_ ? Rect{0, 0, double(data_->width()), double(data_->height())} : Rect{};
}

void BitmapImage::render(Painter& painter, const RenderState& state) {
  if (!data_ || data_->bitmap().isEmpty()) return;
  if (!watching_) {
    // Registered on the first paint: changes before it are shown by that paint anyway.
    if (auto self = std::static_pointer_cast<DisplayObject>(weak_from_this().lock())) data_->addViewer(self);
    watching_ = true;
  }
  if (!texture_ || textureVersion_ != data_->version()) {
    // An upload into the existing texture needs equal sizes; after a size change a new texture is
    // made.
    if (texture_ && texture_->bitmap().width == data_->width() && texture_->bitmap().height == data_->height()) {
      texture_->upload(data_->bitmap());
    } else {
      texture_ = data_->toTexture();
    }
    textureVersion_ = data_->version();
  }
  const Rect all{0, 0, texture_->width(), texture_->height()};
  painter.drawTexture(state, *texture_, all, all, smoothing_);
}

}  // namespace platform::display
