/*
 * Stores a size that is kept at zero or above and asks for a redraw only when it changes.
 */
#include "platform/display/SizedDisplayObject.h"

#include <algorithm>
#include <cmath>

namespace platform::display {
namespace {
// Asking for 100 under a scale of -2 stores 50, since mirroring does not affect size. A zero scale
// cannot be divided out, so the size is taken as given.
double unscaled(double size, double scale) { return scale != 0 ? size / std::abs(scale) : size; }
}  // namespace

SizedDisplayObject::SizedDisplayObject(double width, double height)
    : width_(std::max(0.0, width)), height_(std::max(0.0, height)) {}

void SizedDisplayObject::setSize(double width, double height) {
  width = std::max(0.0, width);
  height = std::max(0.0, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  setRequiresRedraw();
}

void SizedDisplayObject::setWidth(double w) { setSize(unscaled(w, scaleX()), height_); }
void SizedDisplayObject::setHeight(double h) { setSize(width_, unscaled(h, scaleY())); }

}  // namespace platform::display
