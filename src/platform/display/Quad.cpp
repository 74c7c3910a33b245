/*
 * Fills the object's own rectangle with one colour; setting an equal colour asks for no redraw,
 * and a zero width or height paints nothing.
 */
#include "platform/display/Quad.h"

namespace platform::display {

Quad::Quad(double width, double height, Color color) : SizedDisplayObject(width, height), color_(color) {}

void Quad::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  setRequiresRedraw();
}

void Quad::render(Painter& painter, const RenderState& state) {
  if (ownWidth() > 0 && ownHeight() > 0) painter.fillRect(state, {0, 0, ownWidth(), ownHeight()}, color_);
}

}  // namespace platform::display
