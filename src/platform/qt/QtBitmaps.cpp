/*
 * Passes pictures between bitmaps and QImage, either by laying an image over the bitmap's memory
 * or by scaling, converting and copying.
 */
#include "platform/qt/QtBitmaps.h"

#include <cstring>

namespace platform::qt {

// The const pointer selects QImage's read-only constructor: painting on the result detaches it
// into a copy and leaves the bitmap unchanged.
QImage imageOver(const display::Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                qsizetype(bitmap.width) * 4, QImage::Format_ARGB32_Premultiplied);
}

QImage paintableImageOver(display::Bitmap& bitmap) {
  return QImage(reinterpret_cast<uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                qsizetype(bitmap.width) * 4, QImage::Format_ARGB32_Premultiplied);
}

display::Bitmap toBitmap(QImage image, int width, int height) {
  if (width < 0) width = image.width();
  if (height < 0) height = image.height();
  if (image.width() != width || image.height() != height)
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Checked after the scaling, which may itself return another format.
  if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  display::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    std::memcpy(&bitmap.pixels[std::size_t(y) * width], image.constScanLine(y), std::size_t(width) * 4);
  return bitmap;
}

}  // namespace platform::qt
