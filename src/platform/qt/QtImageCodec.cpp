/*
 * Converts encoded picture bytes to display bitmaps and back through QImage. Both encoders share
 * one helper that writes to memory, and empty input or a failure in Qt comes back as nothing.
 */
#include "platform/qt/QtImageCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstring>

#include "platform/qt/QtBitmaps.h"

namespace platform::qt {
namespace {
std::optional<runtime::Bytes> encode(const display::Bitmap& bitmap, const char* format, int quality) {
  if (bitmap.isEmpty()) return std::nullopt;
  const QImage image = imageOver(bitmap);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality)) return std::nullopt;
  return runtime::Bytes(out.begin(), out.end());
}
}  // namespace

std::optional<display::Bitmap> QtImageCodec::decode(const runtime::Bytes& data) {
  if (data.empty()) return std::nullopt;
  // No format is named, so Qt recognises it from the bytes.
  QImage image = QImage::fromData(data.data(), int(data.size()));
  if (image.isNull()) return std::nullopt;
  return toBitmap(std::move(image));
}

std::optional<runtime::Bytes> QtImageCodec::encodeJpeg(const display::Bitmap& bitmap, int quality) {
  // Clamping turns 150 into 100 and -5 into 0, and keeps -1, Qt's sign for its default quality,
  // from getting through.
  return encode(bitmap, "JPG", std::clamp(quality, 0, 100));
}

std::optional<runtime::Bytes> QtImageCodec::encodePng(const display::Bitmap& bitmap) {
  return encode(bitmap, "PNG", -1);
}

}  // namespace platform::qt
