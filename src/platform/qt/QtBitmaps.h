#pragma once

#include <QImage>

#include "platform/display/Texture.h"

namespace platform::qt {

// Our bitmaps are premultiplied ARGB, 32 bits a pixel, rows without padding:
// exactly Qt's ARGB32_Premultiplied, so the two share pixels where they can.

// A QImage over the bitmap's own pixels (no copy); it must not outlive them.
QImage imageOver(const display::Bitmap& bitmap);
// The same, for painting into the bitmap.
QImage paintableImageOver(display::Bitmap& bitmap);
// A copy of the picture as a bitmap, scaled to width x height when it has
// another size; negative sizes keep the picture's own.
display::Bitmap toBitmap(QImage image, int width = -1, int height = -1);

}  // namespace platform::qt
