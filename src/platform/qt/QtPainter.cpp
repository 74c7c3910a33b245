#include "platform/qt/QtPainter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <memory>

#include "platform/qt/QtBitmaps.h"

namespace platform::qt {
namespace {
QTransform toQt(const display::Matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }
display::Matrix fromQt(const QTransform& t) { return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}; }
QRectF toQt(const display::Rect& r) { return QRectF(r.x, r.y, r.width, r.height); }
QColor toQColor(display::Color c) { return QColor::fromRgba(c); }

// A transform that turns or shears needs antialiased edges; plain scale and
// translation keep the cheap aliased fill, as the GPU display list drew.
bool rotates(const display::Matrix& m) { return m.b != 0 || m.c != 0; }

// The root pixels of a texture as a QImage over the same memory (the layouts
// match), remade only when the texture was uploaded again.
const QImage& imageOf(const display::Texture& texture) {
  auto& cache = texture.backendCache();
  if (!cache || texture.backendCacheVersion() != texture.version()) {
    const display::Bitmap& bm = texture.bitmap();
    cache = std::make_shared<QImage>(imageOver(bm));
    texture.backendCacheVersion() = texture.version();
  }
  return *static_cast<const QImage*>(cache.get());
}
}  // namespace

QtPainter::QtPainter(QPainter& painter) : painter_(painter), base_(fromQt(painter.worldTransform())) {
  const QPaintDevice* device = painter.device();
  const double w = device ? device->width() : 0, h = device ? device->height() : 0;
  surface_ = base_.inverted().mapRect({0, 0, w, h});
}

QtPainter::~QtPainter() {
  // Hands the QPainter back as it came.
  painter_.setClipping(false);
  painter_.setWorldTransform(toQt(base_));
  painter_.setOpacity(1);
}

void QtPainter::setClip(const display::Rect& clip) {
  clip_ = clip;
  // Whole device pixels keep QPainter on its rectangle clip (no path clip).
  const int l = int(std::floor(clip.x + 0.5)), t = int(std::floor(clip.y + 0.5));
  const int r = int(std::floor(clip.right() + 0.5)), b = int(std::floor(clip.bottom() + 0.5));
  if (l <= surface_.x && t <= surface_.y && r >= surface_.right() && b >= surface_.bottom()) {
    painter_.setClipping(false);
    return;
  }
  painter_.setWorldTransform(toQt(base_));
  painter_.setClipRect(QRect(l, t, r - l, b - t));
}

bool QtPainter::prepare(const display::RenderState& state, const display::Rect& localRect, bool antialias) {
  if (state.clip.isEmpty() || state.alpha <= 0) return false;
  if (!state.matrix.mapRect(localRect).intersects(state.clip)) return false;
  const bool first = !known_;
  bool matrixStale = first || !(state.matrix == matrix_);
  if (first || !(state.clip == clip_)) {
    setClip(state.clip);  // sets the base transform to place the clip in device space
    matrixStale = true;
  }
  if (matrixStale) {
    matrix_ = state.matrix;
    painter_.setWorldTransform(toQt(state.matrix) * toQt(base_));
  }
  if (first || state.alpha != alpha_) {
    alpha_ = state.alpha;
    painter_.setOpacity(std::min(1.0, state.alpha));
  }
  antialias = antialias || rotates(state.matrix);
  if (first || antialias != antialias_) {
    antialias_ = antialias;
    painter_.setRenderHint(QPainter::Antialiasing, antialias);
  }
  known_ = true;
  return true;
}

void QtPainter::fillRect(const display::RenderState& state, const display::Rect& rect, display::Color color) {
  if ((color >> 24) == 0 || rect.isEmpty() || !prepare(state, rect, false)) return;
  painter_.fillRect(toQt(rect), toQColor(color));
  countDraw();
}

void QtPainter::fillRoundedRect(const display::RenderState& state, const display::Rect& rect, double radius,
                                display::Color color) {
  if ((color >> 24) == 0 || rect.isEmpty() || !prepare(state, rect, true)) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(toQColor(color));
  painter_.drawRoundedRect(toQt(rect), radius, radius);
  countDraw();
}

void QtPainter::strokeRect(const display::RenderState& state, const display::Rect& rect, double lineWidth,
                           display::Color color) {
  const double half = lineWidth / 2;
  const display::Rect outer{rect.x - half, rect.y - half, rect.width + lineWidth, rect.height + lineWidth};
  if ((color >> 24) == 0 || lineWidth <= 0 || !prepare(state, outer, false)) return;
  // The line is centred on the rectangle's edge, as the classic vector drawing put it.
  QPen pen(toQColor(color), lineWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(toQt(rect));
  countDraw();
}

void QtPainter::drawTexture(const display::RenderState& state, const display::Texture& texture,
                            const display::Rect& source, const display::Rect& target, bool smoothing) {
  const display::Bitmap& bm = texture.bitmap();
  if (bm.isEmpty() || source.isEmpty() || target.isEmpty() || !prepare(state, target, false)) return;
  if (smoothing_ != int(smoothing)) {
    smoothing_ = int(smoothing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
  }
  const double s = texture.scale();
  const display::Rect& region = texture.region();
  const QRectF src((region.x + source.x) * s, (region.y + source.y) * s, source.width * s, source.height * s);
  painter_.drawImage(toQt(target), imageOf(texture), src);
  countDraw();
}

}  // namespace platform::qt
