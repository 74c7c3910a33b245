/*
 * Textures made from one another share a single root holding the pixels, their scale and a
 * version, and differ in region and frame. New pixels therefore reach all of them through
 * upload().
 */
#include "platform/display/Texture.h"

namespace platform::display {
namespace {
// Scales each colour channel by alpha, rounding to nearest: 100 at alpha 128 becomes (12800 + 127)
// / 255 = 50.
std::uint32_t premultiply(Color c) {
  const std::uint32_t a = c >> 24;
  auto ch = [a](std::uint32_t v) { return (v * a + 127) / 255; };
  return (a << 24) | (ch((c >> 16) & 0xFF) << 16) | (ch((c >> 8) & 0xFF) << 8) | ch(c & 0xFF);
}
}  // namespace

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
  auto t = std::shared_ptr<Texture>(new Texture());
  t->root_ = std::make_shared<Root>();
  t->root_->scale = scale > 0 ? scale : 1.0;
  // The size is read before the bitmap is moved away below.
  t->region_ = {0, 0, bitmap.width / t->root_->scale, bitmap.height / t->root_->scale};
  t->root_->bitmap = std::move(bitmap);
  return t;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, Rect region,
                                              std::optional<Rect> frame) {
  auto t = std::shared_ptr<Texture>(new Texture());
  t->root_ = parent->root_;
  // Offsets add up, so a region of a region still addresses the root directly.
  t->region_ = {parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
  t->frame_ = frame;
  return t;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, Color color, double scale) {
  return fromBitmap(Bitmap(width, height, premultiply(color)), scale);
}

void Texture::upload(Bitmap bitmap) {
  const bool sameSize = bitmap.width == root_->bitmap.width && bitmap.height == root_->bitmap.height;
  root_->bitmap = std::move(bitmap);
  ++root_->version;
  // Only this texture's region follows a new size; others over the root keep theirs.
  if (!sameSize && !frame_) region_ = {0, 0, root_->bitmap.width / root_->scale, root_->bitmap.height / root_->scale};
}

}  // namespace platform::display
