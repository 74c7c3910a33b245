#include "platform/display/TextTexture.h"

#include <algorithm>
#include <cmath>

namespace platform::display {
namespace {
constexpr double kScaleSteps = 64;
constexpr double kMaxScale = 8;
}  // namespace

double TextTexture::deviceScale(const Matrix& m) {
  const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  return std::clamp(std::round(s * kScaleSteps) / kScaleSteps, 1 / kScaleSteps, kMaxScale);
}

void TextTexture::draw(Painter& painter, const RenderState& state, const TextLayout& layout, const Rect& area) {
  if (area.isEmpty()) return;
  // A text outside the clip is not drawn, so its picture is not made either: a long list
  // keeps its far rows' texts without rendering them every frame they stay out of view.
  if (!state.clip.isEmpty() && !state.matrix.mapRect({0, 0, area.width, area.height}).intersects(state.clip)) return;
  const double scale = deviceScale(state.matrix);
  if (!texture_ || scale != scale_ || area != area_) {
    texture_ = layout.toTexture(area, scale);
    scale_ = scale;
    area_ = area;
  }
  if (!texture_) return;
  RenderState s = state;
  if (s.matrix.b == 0 && s.matrix.c == 0) {
    // On whole device pixels the picture is copied one to one, with no blur.
    s.matrix.tx = std::round(s.matrix.tx);
    s.matrix.ty = std::round(s.matrix.ty);
  }
  const Rect all{0, 0, texture_->width(), texture_->height()};
  painter.drawTexture(s, *texture_, all, all, true);
}

}  // namespace platform::display
