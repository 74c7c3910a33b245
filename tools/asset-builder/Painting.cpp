/*
 * Supplies the drawing steps that picture recipes are built from: a cleared canvas, painter setup,
 * rounded boxes, gradients, glyphs, text and shadows. A recipe calls blankPicture, opens a painter
 * on the result and calls prepare once, whose hints stay on. The shape and text helpers save and
 * restore the painter, so the caller's pen, brush and font survive them. Text and font metrics
 * need a running QGuiApplication.
 */
#include "Painting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

namespace assetbuilder {

QImage blankPicture(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so without this fill the unpainted areas would show
  // garbage.
  image.fill(Qt::transparent);
  return image;
}

void prepare(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void fillRoundRect(QPainter& p, const QRectF& r, double radius, const QBrush& fill) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}

void strokeRoundRect(QPainter& p, const QRectF& r, double radius, const QColor& colour, double width) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width));
  // Half a pen inside, so a one-pixel line lands on whole pixels.
  const double h = width / 2;
  p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius, radius);
  p.restore();
}

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

void drawGlyph(QPainter& p, const Fonts& fonts, const QRectF& box, char16_t code, const QColor& colour,
               double size) {
  QFont font(fonts.icons);
  // The fraction is dropped: 40.3 becomes 40. A size below 1 would give 0, which Qt rejects as a
  // pixel size.
  font.setPixelSize(int(size));
  font.setHintingPreference(QFont::PreferNoHinting);
  const QString text{QChar(code)};
  // Centre the ink, not the advance box: icon-font glyphs sit off their advance.
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  // The ink rectangle is relative to the baseline origin. Ink centred at (20, -14) in a box
  // centred at (22, 22) puts the origin at (2, 36).
  const QPointF origin(box.center().x() - ink.center().x(), box.center().y() - ink.center().y());
  QPainterPath path;
  path.addText(origin, font, text);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

void drawWords(QPainter& p, const Fonts& fonts, const QRectF& box, const QString& text, double size,
               const QColor& colour, int flags, bool bold) {
  QFont font(fonts.text);
  font.setPixelSize(int(size));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  p.save();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, flags, text);
  p.restore();
}

void dropShadow(QPainter& p, const QRectF& card, double radius, int spread, int alpha) {
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = spread; i >= 1; --i) {
    const double grow = i;
    // Layers go from the largest and faintest to the smallest and strongest, and overlap into a
    // soft edge. With spread 3 and alpha 60 the alphas are 15, 20 and 30; the division is
    // whole-number, so an alpha below i + 1 paints nothing. The rectangle grows most at the
    // bottom, which makes the shadow fall downwards.
    p.setBrush(QColor(0, 0, 0, alpha / (i + 1)));
    p.drawRoundedRect(card.adjusted(-grow / 2, -grow / 4, grow / 2, grow), radius + grow / 2, radius + grow / 2);
  }
  p.restore();
}

}  // namespace assetbuilder
