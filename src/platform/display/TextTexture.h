#pragma once

#include <memory>

#include "platform/display/Painter.h"
#include "platform/display/TextEngine.h"
#include "platform/display/Texture.h"

namespace platform::display {

// The picture of a region of a laid-out text, drawn at the device scale so it
// stays sharp under a scaled stage, and kept until the owner resets it (its
// text, format, box or scroll changed) or the scale changes. A text shown
// from its cache costs one texture draw a frame.
class TextTexture {
 public:
  // Drops the picture; the next draw renders again.
  void reset() { texture_.reset(); }
  // Draws the layout's region `area` at the local rectangle (0, 0, area size).
  void draw(Painter& painter, const RenderState& state, const TextLayout& layout, const Rect& area);
  // The picture of the last draw, if any.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // The scale at which a state draws: the larger axis scale, in 1/64 steps so
  // that rounding noise does not render the text again.
  static double deviceScale(const Matrix& m);

 private:
  std::shared_ptr<Texture> texture_;
  double scale_ = 0;
  Rect area_;
};

}  // namespace platform::display
