/*
 * Keeps a picture in memory that can be read, written and drawn into pixel by pixel. Colors come
 * in and go out as plain ARGB but are stored with the channels multiplied by alpha, so single
 * pixels and fills are converted on the way, while copies between bitmaps move stored values as
 * they are. Drawing of shapes, objects and textures runs through paint(), which borrows the
 * installed rasterizer. An opaque bitmap keeps alpha at 255 after each of these writes, and a
 * write ends in changed(), which tells the viewers to redraw.
 */
#include "platform/display/classic/BitmapData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/TextureDrawing.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::display {
namespace {
// Adding 127 rounds the division to nearest: 0x80FF0000 becomes 0x80800000, as 255 * 128 / 255 is
// 128.
std::uint32_t premultiply(std::uint32_t c) {
  const std::uint32_t a = c >> 24;
  auto ch = [a](std::uint32_t v) { return (v * a + 127) / 255; };
  return (a << 24) | (ch((c >> 16) & 0xFF) << 16) | (ch((c >> 8) & 0xFF) << 8) | ch(c & 0xFF);
}

// Undoes premultiply() up to rounding; the lower the alpha, the more color detail is lost. Alpha 0
// holds no color and would divide by zero. The cap at 255 stops a channel from spilling into its
// neighbor.
std::uint32_t unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto ch = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
  return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

// The whole pixels a rectangle covers, clipped to a w x h grid: {x0, y0, x1, y1}.
std::array<int, 4> pixelSpan(const Rect& r, int w, int h) {
  // Starts round down and ends round up, so a partly covered pixel counts: x 1.5 and width 2 give
  // 1 to 4, the end excluded. Clamping leaves an empty span for a rectangle that lies beyond the
  // grid.
  return {std::clamp(int(std::floor(r.x)), 0, w), std::clamp(int(std::floor(r.y)), 0, h),
          std::clamp(int(std::ceil(r.right())), 0, w), std::clamp(int(std::ceil(r.bottom())), 0, h)};
}
}  // namespace

// For an opaque bitmap the alpha is raised before the multiplication, so the fill color keeps its
// full strength; negative sizes become 0.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : pixels_(std::max(0, width), std::max(0, height),
              premultiply(transparent ? fillColor : (fillColor | 0xFF000000u))),
      transparent_(transparent) {}

// The pixels are taken as already multiplied by alpha. Raising only the alpha has the effect of
// laying them over black: 0x80800000 becomes 0xFF800000.
BitmapData::BitmapData(Bitmap pixels, bool transparent) : pixels_(std::move(pixels)), transparent_(transparent) {
  if (!transparent_)
    for (auto& p : pixels_.pixels) p |= 0xFF000000u;
}

// Outside the bitmap the answer is 0, the same as for a fully transparent pixel.
std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  return unpremultiply(pixels_.pixel(x, y));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  pixels_.setPixel(x, y, premultiply(transparent_ ? argb : (argb | 0xFF000000u)));
  changed();
}

// Replaces the pixels without blending, so a transparent color clears the area.
void BitmapData::fillRect(const Rect& rect, std::uint32_t argb) {
  const auto [x0, y0, x1, y1] = pixelSpan(rect, width(), height());
  const std::uint32_t p = premultiply(transparent_ ? argb : (argb | 0xFF000000u));
  for (int y = y0; y < y1; ++y) std::fill_n(pixels_.pixels.begin() + std::ptrdiff_t(y) * width() + x0, x1 - x0, p);
  changed();
}

void BitmapData::paint(const std::function<void(Painter&)>& draw) {
  if (pixels_.isEmpty()) return;
  Rasterizer* r = Rasterizer::instance();
  if (!r) {
    runtime::writeDiagnostic("BitmapData: no rasterizer is installed; the drawing is skipped");
    return;
  }
  r->paintInto(pixels_, draw);
  // The drawing may leave alpha below 255, so the opaque rule is restored before the viewers are
  // told.
  if (!transparent_)
    for (auto& p : pixels_.pixels) p |= 0xFF000000u;
  changed();
}

void BitmapData::fillRoundedRect(const Rect& rect, double radius, std::uint32_t argb) {
  const RenderState state{Matrix{}, 1.0, {0, 0, double(width()), double(height())}};
  paint([&](Painter& p) { p.fillRoundedRect(state, rect, radius, argb); });
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix) {
  const RenderState state{matrix, 1.0, {0, 0, double(width()), double(height())}};
  paint([&](Painter& p) { source.render(p, state); });
}

void BitmapData::draw(const Texture& source, const Matrix& matrix, bool smoothing) {
  const RenderState state{matrix, 1.0, {0, 0, double(width()), double(height())}};
  // The full logical size, so drawPart() keeps a trimmed texture's empty border in place.
  const Rect all{0, 0, source.width(), source.height()};
  paint([&](Painter& p) { texturedrawing::drawPart(p, state, source, all, all, smoothing); });
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
  if (source.pixels_.isEmpty()) return;
  draw(*source.toTexture(), matrix, smoothing);  // a copy, so a bitmap can draw itself
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest) {
  const auto [sx0, sy0, sx1, sy1] = pixelSpan(sourceRect, source.width(), source.height());
  // Both corners are rounded down before subtracting, which gives a whole-pixel shift: source x
  // 2.7 and dest x 5.2 give 3. It comes from the unclipped rectangle, so with source x -2 and dest
  // x 0 column 0 still lands on column 2.
  const int dx = int(std::floor(dest.x)) - int(std::floor(sourceRect.x));
  const int dy = int(std::floor(dest.y)) - int(std::floor(sourceRect.y));
  const Bitmap from = &source == this ? pixels_ : Bitmap();  // copying within one bitmap reads the old pixels
  const Bitmap& src = &source == this ? from : source.pixels_;
  for (int y = sy0; y < sy1; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= height()) continue;
    for (int x = sx0; x < sx1; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= width()) continue;
      const std::uint32_t p = src.pixel(x, y);
      pixels_.setPixel(tx, ty, transparent_ ? p : (p | 0xFF000000u));
    }
  }
  changed();
}

std::shared_ptr<BitmapData> BitmapData::clone() const { return std::make_shared<BitmapData>(pixels_, transparent_); }

// The area is clipped first, so the result can be smaller than asked for, and its top-left pixel
// is that of the clipped area.
std::shared_ptr<BitmapData> BitmapData::cut(const Rect& area) const {
  const auto [x0, y0, x1, y1] = pixelSpan(area, width(), height());
  auto out = std::make_shared<BitmapData>(x1 - x0, y1 - y0, transparent_, 0);
  out->copyPixels(*this, {double(x0), double(y0), double(x1 - x0), double(y1 - y0)}, {0, 0});
  return out;
}

std::shared_ptr<Texture> BitmapData::toTexture(double scale) const { return Texture::fromBitmap(pixels_, scale); }

void BitmapData::dispose() {
  pixels_ = Bitmap();
  changed();
}

void BitmapData::addViewer(const std::shared_ptr<DisplayObject>& viewer) {
  // Drops dead viewers and an earlier entry for this one, so adding a viewer twice does not notify
  // it twice.
  std::erase_if(viewers_, [&](const auto& w) { return w.expired() || w.lock() == viewer; });
  viewers_.push_back(viewer);
}

// The version goes up before the viewers are told. They are held weakly, so a bitmap does not keep
// them alive, and those already gone are passed over.
void BitmapData::changed() {
  ++version_;
  for (const auto& w : viewers_)
    if (auto v = w.lock()) v->setRequiresRedraw();
}

}  // namespace platform::display
