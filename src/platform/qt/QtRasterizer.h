#pragma once

#include "platform/display/Rasterizer.h"

namespace platform::display {
class Display;
}

namespace platform::qt {

// Paints into a display::Bitmap with QPainter, drawing straight into the
// bitmap's own pixels (their layout is QImage's premultiplied ARGB32).
class QtRasterizer : public display::Rasterizer {
 public:
  void paintInto(display::Bitmap& target, const std::function<void(display::Painter&)>& draw) override;
};

// One frame of the display, stage and overlay, at the display's surface size.
display::Bitmap renderToBitmap(display::Display& display);

}  // namespace platform::qt
