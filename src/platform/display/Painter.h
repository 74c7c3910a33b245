#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Where and how a display object draws: its local-to-device matrix, the alpha
// it inherits, and the device-space clip (the viewport, narrowed by clipping
// rectangles on the way down).
struct RenderState {
  Matrix matrix;
  double alpha = 1.0;
  Rect clip;
};

// The drawing surface of a frame. Coordinates of the rectangles are the
// object's local ones; the state maps them to the device. A backend implements
// it over its own painter (QPainter on Qt); tests can record the calls.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual void fillRect(const RenderState& state, const Rect& rect, Color color) = 0;
  virtual void fillRoundedRect(const RenderState& state, const Rect& rect, double radius, Color color) = 0;
  virtual void strokeRect(const RenderState& state, const Rect& rect, double lineWidth, Color color) = 0;
  // Draws the part `source` of a texture into `target`. `source` is in points,
  // measured from the top-left corner of the texture's region (its frame, if
  // any, is the caller's business).
  virtual void drawTexture(const RenderState& state, const Texture& texture, const Rect& source, const Rect& target,
                           bool smoothing) = 0;
  // Repeats the whole texture over `target`, starting at its top-left corner,
  // each copy `tileWidth` x `tileHeight` points.
  virtual void drawTiled(const RenderState& state, const Texture& texture, const Rect& target, double tileWidth,
                         double tileHeight, bool smoothing);

  // Counted per frame for the statistics overlay.
  std::uint32_t drawCalls() const { return drawCalls_; }
  void resetDrawCalls() { drawCalls_ = 0; }

 protected:
  void countDraw() { ++drawCalls_; }

 private:
  std::uint32_t drawCalls_ = 0;
};

}  // namespace platform::display
