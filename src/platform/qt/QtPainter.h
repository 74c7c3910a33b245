#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"

class QPainter;

namespace platform::qt {

// The display list's painter over a QPainter. Device space is the QPainter's
// coordinate system as it was when this painter was made (a window that shows
// the surface scaled has already scaled it). State (matrix, opacity, clip,
// hints) is handed to QPainter only when it differs from the previous draw, as
// consecutive draws of one object usually share it.
class QtPainter : public display::Painter {
 public:
  explicit QtPainter(QPainter& painter);
  ~QtPainter() override;
  QtPainter(const QtPainter&) = delete;
  QtPainter& operator=(const QtPainter&) = delete;

  void fillRect(const display::RenderState& state, const display::Rect& rect, display::Color color) override;
  void fillRoundedRect(const display::RenderState& state, const display::Rect& rect, double radius,
                       display::Color color) override;
  void strokeRect(const display::RenderState& state, const display::Rect& rect, double lineWidth,
                  display::Color color) override;
  void drawTexture(const display::RenderState& state, const display::Texture& texture, const display::Rect& source,
                   const display::Rect& target, bool smoothing) override;

 private:
  // Applies the state and tells whether `localRect` can show inside the clip at all.
  bool prepare(const display::RenderState& state, const display::Rect& localRect, bool antialias);
  void setClip(const display::Rect& clip);

  QPainter& painter_;
  display::Matrix base_;    // the QPainter's transform when this painter was made
  display::Rect surface_;   // the device surface in base coordinates
  bool known_ = false;      // false until the first draw set every piece of state
  display::Matrix matrix_;
  double alpha_ = 1;
  display::Rect clip_;
  bool antialias_ = false;
  int smoothing_ = -1;     // -1: not set yet
};

}  // namespace platform::qt
