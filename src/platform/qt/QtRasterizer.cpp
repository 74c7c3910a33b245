/*
 * Runs a drawing callback over a bitmap's own memory through a QPainter, which renderToBitmap uses
 * to paint a display onto an opaque black frame.
 */
#include "platform/qt/QtRasterizer.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#include "platform/display/Display.h"
#include "platform/qt/QtPainter.h"
#include "platform/qt/QtBitmaps.h"

namespace platform::qt {

void QtRasterizer::paintInto(display::Bitmap& target, const std::function<void(display::Painter&)>& draw) {
  if (target.isEmpty()) return;
  QImage image = paintableImageOver(target);
  QPainter qp(&image);
  {
    // Scoped so that it ends before qp.end(): its destructor still restores state on the QPainter.
    QtPainter painter(qp);
    draw(painter);
  }
  qp.end();
}

display::Bitmap renderToBitmap(display::Display& display) {
  display::Bitmap frame(int(std::lround(display.surfaceWidth())), int(std::lround(display.surfaceHeight())),
                        0xFF000000u);
  QtRasterizer().paintInto(frame, [&](display::Painter& p) { display.paint(p); });
  return frame;
}

}  // namespace platform::qt
