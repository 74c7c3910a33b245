/*
 * Records rectangles as a list of shapes and replays them in the order drawn, so later ones cover
 * earlier ones. Each shape takes a copy of the current fill and line, so changing either affects
 * only what is drawn afterwards. Adding shapes or clearing a non-empty list asks the owner, if
 * there is one, to repaint.
 */
#include "platform/display/classic/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace platform::display {
namespace {
Color withAlpha(Color rgb, double alpha) {
  // Rounded to the nearest step: an alpha of 0.5 gives 127.5, stored as 128.
  const auto a = std::uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return (a << 24) | (rgb & 0xFFFFFF);
}
}  // namespace

void Graphics::clear() {
  fill_.reset();
  line_.reset();
  if (shapes_.empty()) return;
  shapes_.clear();
  if (owner_) owner_->setRequiresRedraw();
}

void Graphics::beginFill(Color rgb, double alpha) { fill_ = withAlpha(rgb, alpha); }
void Graphics::endFill() { fill_.reset(); }

void Graphics::lineStyle(double thickness, Color rgb, double alpha) {
  if (thickness > 0) {
    line_ = Line{thickness, withAlpha(rgb, alpha)};
  } else {
    line_.reset();
  }
}

void Graphics::drawRect(double x, double y, double width, double height) { add({{x, y, width, height}, 0, fill_, line_}); }

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth) {
  // The width given is a diameter, so 20 makes a radius of 10; a negative one gives square
  // corners.
  add({{x, y, width, height}, std::max(0.0, ellipseWidth / 2), fill_, line_});
}

void Graphics::add(Shape s) {
  shapes_.push_back(s);
  if (owner_) owner_->setRequiresRedraw();
}

Rect Graphics::bounds() const {
  Rect r;
  bool first = true;
  for (const auto& s : shapes_) {
    // An outline straddles the edge, so half of it lies outside: a 20 x 20 rectangle at (10, 10)
    // with thickness 4 covers 24 x 24 from (8, 8).
    const double half = s.line ? s.line->thickness / 2 : 0;
    const Rect b{s.rect.x - half, s.rect.y - half, s.rect.width + 2 * half, s.rect.height + 2 * half};
    r = first ? b : r.spannedWith(b);
    first = false;
  }
  return r;
}

bool Graphics::hits(Point local) const {
  // Only the presence of a fill counts, so one with alpha 0 still takes hits, and rounded corners
  // are tested as square.
  return std::any_of(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.fill && s.rect.contains(local); });
}

void Graphics::render(Painter& painter, const RenderState& state) const {
  for (const auto& s : shapes_) {
    if (s.fill) {
      if (s.radius > 0) {
        painter.fillRoundedRect(state, s.rect, s.radius, *s.fill);
      } else {
        painter.fillRect(state, s.rect, *s.fill);
      }
    }
    // The painter outlines only square corners; a rounded outline is drawn square.
    if (s.line) painter.strokeRect(state, s.rect, s.line->thickness, s.line->color);
  }
}

}  // namespace platform::display
