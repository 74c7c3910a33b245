/*
 * Draws one texture again and again along a strip, cutting whatever would pass the strip's end.
 * The inherited size holds the strip's length on one axis and its thickness on the other, and the
 * direction picks which is which. Changes to texture, step or smoothing only ask for a redraw;
 * render works out the copies afresh from the current values.
 */
#include "platform/display/RepeatedImageStrip.h"

#include <algorithm>

#include "platform/display/TextureDrawing.h"

namespace platform::display {
namespace {
// A copy narrower than this is not drawn (rounding left over at the strip's end).
constexpr double kMinCopy = 1e-9;

double extent(const Texture* t, Direction d) {
  if (!t) return 0;
  return d == Direction::Horizontal ? t->width() : t->height();
}
double crossExtent(const Texture* t, Direction d) {
  return extent(t, d == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal);
}
}  // namespace

// The base class is initialized before the members, so the texture's size is read here before
// texture_ takes the pointer by move.
RepeatedImageStrip::RepeatedImageStrip(std::shared_ptr<Texture> texture, Direction direction, double length,
                                       double step)
    : SizedDisplayObject(direction == Direction::Horizontal ? length : crossExtent(texture.get(), direction),
                         direction == Direction::Horizontal ? crossExtent(texture.get(), direction) : length),
      texture_(std::move(texture)),
      direction_(direction),
      step_(std::max(0.0, step)) {}

// The strip keeps its size: a texture of another thickness is stretched to the old one.
void RepeatedImageStrip::setTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  setRequiresRedraw();
}

void RepeatedImageStrip::setLength(double length) {
  if (direction_ == Direction::Horizontal)
    setSize(length, ownHeight());
  else
    setSize(ownWidth(), length);
}

double RepeatedImageStrip::step() const { return step_ > 0 ? step_ : extent(texture_.get(), direction_); }

void RepeatedImageStrip::setStep(double step) {
  step = std::max(0.0, step);
  if (step == step_) return;
  step_ = step;
  setRequiresRedraw();
}

void RepeatedImageStrip::setSmoothing(bool on) {
  if (on == smoothing_) return;
  smoothing_ = on;
  setRequiresRedraw();
}

void RepeatedImageStrip::render(Painter& painter, const RenderState& state) {
  const double along = extent(texture_.get(), direction_);
  const double across = crossExtent(texture_.get(), direction_);
  const double every = step();
  const double total = length();
  const bool horizontal = direction_ == Direction::Horizontal;
  const double size = horizontal ? ownHeight() : ownWidth();
  // A null texture has extent 0 and leaves here, before texture_ is dereferenced. A zero distance
  // would keep the loop below from ending.
  if (along <= 0 || across <= 0 || every <= 0 || size <= 0) return;
  // Counted, not summed, so that a long strip gathers no rounding.
  for (int i = 0;; ++i) {
    // With a texture 10 long, a step of 15 and a length of 35, copies start at 0, 15 and 30; the
    // last shows 5, and the start at 45 ends the loop.
    const double start = i * every;
    const double shown = std::min(along, total - start);
    if (shown <= kMinCopy) break;
    const Rect from = horizontal ? Rect{0, 0, shown, across} : Rect{0, 0, across, shown};
    const Rect to = horizontal ? Rect{start, 0, shown, size} : Rect{0, start, size, shown};
    texturedrawing::drawPart(painter, state, *texture_, from, to, smoothing_);
  }
}

}  // namespace platform::display
