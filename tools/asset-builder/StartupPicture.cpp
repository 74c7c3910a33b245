/*
 * Paints one picture from back to front: sky, road, car, then the lines of text.
 * drawStartupPicture puts a single scale on the painter and hands that painter to each step, so
 * the helpers work in design coordinates alone and share only the painter and the constants below.
 * Later steps cover earlier ones, which makes their order part of the picture. Pens, brushes and
 * fonts stay on the painter after a step, so a step sets what it needs before it draws.
 */
#include "StartupPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetbuilder {
namespace {

// Every figure below is in the 640 x 1136 design; the painter scales it.
constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 1136;
constexpr double kGroundY = 560;
constexpr double kRearWheelX = 196;
constexpr double kFrontWheelX = 452;
constexpr double kWheelRadius = 35;

// Has to run first and cover the whole design area: a new QImage holds undefined pixels, and this
// opaque gradient gives them their first value. The glow is then blended over it.
void paintSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kDesignHeight);
  sky.setColorAt(0.0, QColor(0x10, 0x2c, 0x57));
  sky.setColorAt(0.45, QColor(0x0a, 0x1d, 0x3d));
  sky.setColorAt(1.0, QColor(0x03, 0x09, 0x18));
  p.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), sky);

  // A soft light behind the car gives the picture its centre.
  QRadialGradient glow(QPointF(320, 470), 360);
  glow.setColorAt(0.0, QColor(0x3a, 0x6f, 0xc0, 90));
  glow.setColorAt(0.6, QColor(0x1d, 0x43, 0x80, 30));
  glow.setColorAt(1.0, QColor(0x0a, 0x1d, 0x3d, 0));
  p.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), glow);
}

void paintRoad(QPainter& p) {
  // The gradient spans the same 60 to 580 as the rectangle it fills and is fully clear at both
  // ends, so the line fades out instead of stopping.
  QLinearGradient line(60, 0, 580, 0);
  line.setColorAt(0.0, QColor(0x5b, 0x8f, 0xd9, 0));
  line.setColorAt(0.5, QColor(0x7f, 0xae, 0xf0, 150));
  line.setColorAt(1.0, QColor(0x5b, 0x8f, 0xd9, 0));
  p.fillRect(QRectF(60, kGroundY + 14, 520, 1.5), line);

  // The car's faint reflection on the road.
  QRadialGradient shade(QPointF(322, kGroundY + 16), 240);
  shade.setColorAt(0.0, QColor(0x4a, 0x7d, 0xcc, 45));
  shade.setColorAt(1.0, QColor(0x4a, 0x7d, 0xcc, 0));
  p.save();
  // Flattens a round gradient into an ellipse about its own centre (322, 576): move the centre to
  // the origin, squash, move back. The radius of 240 stays 240 across but becomes about 29 high.
  // The filled rectangle reaches at least 244 from the centre each way before the squash, so the
  // shade is already clear at its edges.
  p.translate(322, kGroundY + 16);
  p.scale(1.0, 0.12);
  p.translate(-322, -(kGroundY + 16));
  p.fillRect(QRectF(60, kGroundY - 230, 520, 490), shade);
  p.restore();
}

// Runs clockwise from the rear sill at (122, 552) over the roof to the nose, then back along the
// under-body. Each curve starts where the one before ended, so moving an end point reshapes both
// neighbours.
QPainterPath bodyOutline() {
  QPainterPath body;
  body.moveTo(122, kGroundY - 8);
  body.cubicTo(112, kGroundY - 20, 108, kGroundY - 52, 118, kGroundY - 70);  // rear bumper
  body.cubicTo(128, kGroundY - 84, 160, kGroundY - 90, 196, kGroundY - 94);  // boot lid
  body.cubicTo(226, kGroundY - 112, 262, kGroundY - 140, 300, kGroundY - 148);  // rear glass
  body.cubicTo(336, kGroundY - 154, 372, kGroundY - 152, 394, kGroundY - 144);  // roof
  body.cubicTo(420, kGroundY - 132, 446, kGroundY - 108, 468, kGroundY - 96);  // windscreen
  body.cubicTo(500, kGroundY - 90, 522, kGroundY - 84, 530, kGroundY - 66);  // bonnet
  body.cubicTo(536, kGroundY - 50, 534, kGroundY - 22, 524, kGroundY - 8);  // nose
  // Under-body with the two wheel arches.
  body.lineTo(kFrontWheelX + kWheelRadius + 8, kGroundY - 8);
  // The sweep starts at the right-hand end and goes 180 degrees counter-clockwise over the top.
  // For the front wheel the line before it ends at x = 452 + 43 = 495, just where the arc begins,
  // and the arc leaves off at 409. The arch shares the wheel's centre and is 8 wider than its
  // radius, which leaves an even gap.
  body.arcTo(QRectF(kFrontWheelX - kWheelRadius - 8, kGroundY - 8 - kWheelRadius - 8, 2 * (kWheelRadius + 8),
                    2 * (kWheelRadius + 8)),
             0, 180);
  body.lineTo(kRearWheelX + kWheelRadius + 8, kGroundY - 8);
  body.arcTo(QRectF(kRearWheelX - kWheelRadius - 8, kGroundY - 8 - kWheelRadius - 8, 2 * (kWheelRadius + 8),
                    2 * (kWheelRadius + 8)),
             0, 180);
  body.closeSubpath();
  return body;
}

QPainterPath windowOutline() {
  QPainterPath glass;
  glass.moveTo(222, kGroundY - 100);
  glass.cubicTo(248, kGroundY - 120, 276, kGroundY - 136, 304, kGroundY - 140);
  glass.cubicTo(336, kGroundY - 144, 366, kGroundY - 142, 386, kGroundY - 136);
  glass.cubicTo(406, kGroundY - 126, 426, kGroundY - 112, 440, kGroundY - 100);
  glass.closeSubpath();
  return glass;
}

// Draws rings of radius 35, 31 and 18 and a hub of 4 around one centre, the same as that of the
// arches in bodyOutline; change the height in both places together.
void paintWheel(QPainter& p, double cx) {
  const QPointF c(cx, kGroundY - 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x05, 0x0d, 0x1d));
  p.drawEllipse(c, kWheelRadius, kWheelRadius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x6f, 0xa8, 0xff, 150), 2.2));
  p.drawEllipse(c, kWheelRadius - 4, kWheelRadius - 4);
  p.setPen(QPen(QColor(0x6f, 0xa8, 0xff, 90), 1.5));
  p.drawEllipse(c, kWheelRadius - 17, kWheelRadius - 17);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8f, 0xbb, 0xff, 160));
  p.drawEllipse(c, 4, 4);
}

void paintCar(QPainter& p) {
  const QPainterPath body = bodyOutline();
  QLinearGradient paint(0, kGroundY - 150, 0, kGroundY);
  paint.setColorAt(0.0, QColor(0x1e, 0x3f, 0x73));
  paint.setColorAt(1.0, QColor(0x0b, 0x1b, 0x37));
  p.setPen(Qt::NoPen);
  p.setBrush(paint);
  p.drawPath(body);

  // The light catches the car's upper line only: a rim light, not an outline.
  p.save();
  // The clip ends at y = 500, above the arch tops at 509, so neither arches nor sill get the light
  // stroke. The restore afterwards matters, as the lamps and wheels below would be cut off too.
  p.setClipRect(QRectF(0, 0, kDesignWidth, kGroundY - 60));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x8f, 0xbe, 0xff, 200), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(body);
  p.restore();

  QLinearGradient glassShade(0, kGroundY - 145, 0, kGroundY - 100);
  glassShade.setColorAt(0.0, QColor(0x3b, 0x66, 0xa8, 200));
  glassShade.setColorAt(1.0, QColor(0x0d, 0x22, 0x45, 220));
  p.setPen(QPen(QColor(0x7f, 0xae, 0xf0, 110), 1.2));
  p.setBrush(glassShade);
  p.drawPath(windowOutline());
  // The door pillar between the two windows.
  p.setPen(QPen(QColor(0x15, 0x2e, 0x57), 5));
  p.drawLine(QPointF(338, kGroundY - 142), QPointF(336, kGroundY - 100));

  // A waist line along the doors.
  p.setPen(QPen(QColor(0x6f, 0xa8, 0xff, 70), 1.5));
  p.drawLine(QPointF(140, kGroundY - 62), QPointF(516, kGroundY - 58));

  // Head lamp with its glow, and a quiet tail lamp.
  QRadialGradient lamp(QPointF(524, kGroundY - 66), 30);
  // The gradient's radius equals that of the ellipse it fills, so the glow reaches zero at the rim
  // and shows no edge.
  lamp.setColorAt(0.0, QColor(0xdf, 0xee, 0xff, 220));
  lamp.setColorAt(0.2, QColor(0x9f, 0xc8, 0xff, 90));
  lamp.setColorAt(1.0, QColor(0x6f, 0xa8, 0xff, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(lamp);
  p.drawEllipse(QPointF(524, kGroundY - 66), 30, 30);
  p.setBrush(QColor(0xe0, 0x4a, 0x5a, 170));
  p.drawRoundedRect(QRectF(114, kGroundY - 72, 10, 6), 3, 3);

  // Wheels come last, over the body.
  paintWheel(p, kRearWheelX);
  paintWheel(p, kFrontWheelX);
}

// The size is cut down to whole pixels, since setPixelSize takes an int. Hinting is off because
// the painter scales the glyphs afterwards.
QFont appFont(const QString& family, double pixelSize, double spacing) {
  QFont f(family);
  f.setPixelSize(int(pixelSize));
  f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Draws a line of text centred on x = 320 with its baseline at `baseline`.
// Letter spacing adds space after the last letter too; it is taken back so the
// text sits in the true middle.
void drawCentred(QPainter& p, const QString& text, const QFont& font, double baseline, const QColor& color) {
  p.setFont(font);
  p.setPen(color);
  const QFontMetricsF m(font);
  // Five letters spaced by 12 measure 60 of spacing, of which only the four inner gaps, 48, should
  // count.
  const double width = m.horizontalAdvance(text) - font.letterSpacing();
  p.drawText(QPointF(kDesignWidth / 2 - width / 2, baseline), text);
}

void paintTitles(QPainter& p, const QString& family) {
  drawCentred(p, QStringLiteral("Sorvani"), appFont(family, 100, 4), 752, QColor(0xee, 0xf4, 0xff));

  // The gradient is narrower than the bar it fills: outside 280 to 360 the clear end colours carry
  // on, so only the middle 80 of the 120 show.
  QLinearGradient rule(280, 0, 360, 0);
  rule.setColorAt(0.0, QColor(0x5b, 0x8f, 0xd9, 0));
  rule.setColorAt(0.5, QColor(0x7f, 0xae, 0xf0, 220));
  rule.setColorAt(1.0, QColor(0x5b, 0x8f, 0xd9, 0));
  p.fillRect(QRectF(260, 792, 120, 2), rule);

  drawCentred(p, QStringLiteral("车主俱乐部"), appFont(family, 40, 14), 862, QColor(0xb4, 0xc9, 0xea));

  drawCentred(p, QStringLiteral("KAVLO"), appFont(family, 24, 12), 1064, QColor(0x6f, 0x87, 0xad));
}

}  // namespace

QImage drawStartupPicture(int width, int height, const QString& fontFamily) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // The constants are doubles, so this is no integer division. Each axis has its own factor: 640 x
  // 960 keeps the width and squeezes heights to about 0.85.
  p.scale(width / kDesignWidth, height / kDesignHeight);
  paintSky(p);
  paintRoad(p);
  paintCar(p);
  paintTitles(p, fontFamily);
  // Ends painting before the image is returned.
  p.end();
  return image;
}

}  // namespace assetbuilder
