/*
 * Draws the small pictures of the interface from glyphs, words and simple shapes: icons, badges, a
 * header mark, placeholders and emoticons. The public functions share one course: make a blank
 * picture, prepare a painter on it, lay down the ground, then put the glyph or word on top. They
 * keep no state between calls, and sizes follow from the requested width and height, so the same
 * design serves several resolutions. The emoticons are put together from a table of faces, one
 * part after another on a 40-unit grid.
 */
#include "IconKit.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "Palette.h"

namespace assetbuilder::iconkit {
namespace {

// The percentage is relative to the colour itself: 118 is 18 % brighter, 100 leaves it as it is.
// Used for the upper end of the gradients.
QColor lighter(const QColor& c, int percent) { return c.lighter(percent); }

}  // namespace

// fill is a share of the shorter side, so the glyph size suits wide and tall pictures alike: 40 x
// 30 with 0.8 asks for a glyph of 24.
QImage glyphIcon(const Fonts& f, int w, int h, char16_t code, const QColor& colour, double fill) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  drawGlyph(p, f, QRectF(0, 0, w, h), code, colour, std::min(w, h) * fill);
  return img;
}

QImage tileIcon(const Fonts& f, int size, char16_t code, const QColor& colour, double fill) {
  QImage img = blankPicture(size, size);
  QPainter p(&img);
  prepare(p);
  // One pixel shorter than it is wide, which leaves room for the shadow drawn one pixel lower. At
  // size 60 the tile ends at y 58 and its shadow at 59.
  const QRectF r(1, 1, size - 2, size - 3);
  const double radius = size * 0.22;
  fillRoundRect(p, r.translated(0, 1), radius, QColor(0, 0, 0, 40));
  fillRoundRect(p, r, radius, verticalGradient(r, lighter(colour, 118), colour));
  // A faint gloss over the top half, as the club's other tiles have.
  p.save();
  // The gloss is the same rounded shape cut off at 48 % of the height, so its upper corners match
  // the tile's. The clip must be gone before the glyph is drawn, or the glyph would lose its lower
  // half.
  p.setClipRect(QRectF(0, 0, size, size * 0.48));
  fillRoundRect(p, r, radius, QColor(255, 255, 255, 28));
  p.restore();
  drawGlyph(p, f, r, code, palette::kWhite, size * fill);
  return img;
}

QImage discIcon(const Fonts& f, int size, char16_t code, const QColor& disc, const QColor& ink, double fill) {
  QImage img = blankPicture(size, size);
  QPainter p(&img);
  prepare(p);
  // The margin of one pixel keeps the smoothed edge of the disc inside the picture.
  const QRectF r(1, 1, size - 2, size - 2);
  p.setPen(Qt::NoPen);
  p.setBrush(verticalGradient(r, lighter(disc, 115), disc));
  p.drawEllipse(r);
  drawGlyph(p, f, r, code, ink, size * fill);
  return img;
}

// The same disc as in discIcon with a word in place of the glyph; fill sets the text size as a
// share of the disc's picture, so longer words need a smaller value.
QImage discWord(const Fonts& f, int size, const QString& word, const QColor& disc, const QColor& ink, double fill) {
  QImage img = blankPicture(size, size);
  QPainter p(&img);
  prepare(p);
  const QRectF r(1, 1, size - 2, size - 2);
  p.setPen(Qt::NoPen);
  p.setBrush(verticalGradient(r, lighter(disc, 115), disc));
  p.drawEllipse(r);
  drawWords(p, f, r, word, size * fill, ink, Qt::AlignCenter, true);
  return img;
}

QImage badge(const Fonts& f, int w, int h, const QString& word, const QColor& colour) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, w, h);
  fillRoundRect(p, r, h * 0.28, verticalGradient(r, lighter(colour, 112), colour));
  // Raising just the top edge by 1 moves the centre, and with it the word, up by half a pixel.
  drawWords(p, f, r.adjusted(0, -1, 0, 0), word, h * 0.62, palette::kWhite, Qt::AlignCenter, true);
  return img;
}

// Puts a white disc with a blue glyph at the left and the title in the space that remains. At h =
// 50 the disc is 43 wide and starts at y 3.5, and the title begins at x = 4 + 43 + 12 = 59 with a
// text size of 30. The width must leave enough room after that point for the title.
QImage headerMark(const Fonts& f, int w, int h, char16_t code, const QString& title) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const double disc = h * 0.86;
  const QRectF d(4, (h - disc) / 2, disc, disc);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(d);
  drawGlyph(p, f, d, code, palette::kBlue, disc * 0.5);
  drawWords(p, f, QRectF(d.right() + 12, 0, w - d.right() - 12, h), title, h * 0.6, palette::kWhite,
            Qt::AlignLeft | Qt::AlignVCenter, true);
  return img;
}

QImage placeholder(const Fonts& f, int w, int h) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, w, h);
  p.fillRect(r, verticalGradient(r, QColor(0xF1, 0xF3, 0xF5), palette::kPlaceholder));
  const double unit = std::min(w, h);
  // Above a height of 90 the glyph is centred in the upper 80 % to make room for the word; smaller
  // pictures give it the full height and a larger share. At 200 x 160 the glyph is 51.2 and the
  // word 17.6; at 80 x 60 there is just a glyph of 30.
  const QRectF mark(0, 0, w, h * (h > 90 ? 0.8 : 1.0));
  drawGlyph(p, f, mark, glyph::kPicture, QColor(0xC9, 0xCE, 0xD5), unit * (h > 90 ? 0.32 : 0.5));
  if (h > 90 && w > 120)
    drawWords(p, f, QRectF(0, h * 0.62, w, h * 0.24), QStringLiteral("KAVLO"), unit * 0.11,
              QColor(0xBD, 0xC3, 0xCB), Qt::AlignCenter, true);
  p.setPen(QPen(QColor(0xDD, 0xE1, 0xE6), 1));
  p.setBrush(Qt::NoBrush);
  // A pen one pixel wide lies half on either side of its path. Moving the path in by 0.5 makes the
  // border fill the outermost pixels instead of being half cut off.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  return img;
}

namespace {

// Each value of these two enums has its own case in emoticon, where the switches have no default:
// a value added here without a case there would leave the face without eyes or mouth.
enum class Eyes { Dots, Happy, Wink, Closed, Hearts, Stars, Shades, Wide, Tears, Angry, Sad };
enum class Mouth { Smile, Grin, Open, Frown, Flat, Tongue, Kiss, O, Wavy, Teeth };

// One emoticon as a choice of parts. The two flags default to false, so table rows can leave them
// out; a row with sweat alone still has to write false for blush first.
struct Face {
  QColor skin;
  Eyes eyes;
  Mouth mouth;
  bool blush = false;
  bool sweat = false;
};

// The twenty emoticons of the club's posts, in their packaged order.
const Face kFaces[20] = {
    {QColor(0xFF, 0xCC, 0x33), Eyes::Dots, Mouth::Smile},            // 1 smile
    {QColor(0xFF, 0xCC, 0x33), Eyes::Happy, Mouth::Grin},            // 2 laugh
    {QColor(0xFF, 0xCC, 0x33), Eyes::Wink, Mouth::Smile},            // 3 wink
    {QColor(0xFF, 0xCC, 0x33), Eyes::Hearts, Mouth::Smile},          // 4 love
    {QColor(0xFF, 0xCC, 0x33), Eyes::Shades, Mouth::Smile},          // 5 cool
    {QColor(0xFF, 0xCC, 0x33), Eyes::Dots, Mouth::Tongue},           // 6 tongue
    {QColor(0xFF, 0xCC, 0x33), Eyes::Happy, Mouth::Smile, true},     // 7 shy
    {QColor(0xFF, 0xCC, 0x33), Eyes::Closed, Mouth::Kiss, true},     // 8 kiss
    {QColor(0xFF, 0xCC, 0x33), Eyes::Wide, Mouth::O},                // 9 surprised
    {QColor(0xFF, 0xCC, 0x33), Eyes::Sad, Mouth::Frown},             // 10 sad
    {QColor(0xFF, 0xCC, 0x33), Eyes::Tears, Mouth::Frown},           // 11 cry
    {QColor(0xFF, 0x8A, 0x3D), Eyes::Angry, Mouth::Frown},           // 12 angry
    {QColor(0xFF, 0xCC, 0x33), Eyes::Closed, Mouth::Flat},           // 13 sleepy
    {QColor(0xFF, 0xCC, 0x33), Eyes::Dots, Mouth::Wavy, false, true},// 14 awkward
    {QColor(0xFF, 0xCC, 0x33), Eyes::Happy, Mouth::Grin, false, true},// 15 relieved laugh
    {QColor(0xFF, 0xCC, 0x33), Eyes::Stars, Mouth::Grin},            // 16 thrilled
    {QColor(0xFF, 0xCC, 0x33), Eyes::Dots, Mouth::Flat},             // 17 speechless
    {QColor(0xFF, 0xCC, 0x33), Eyes::Wide, Mouth::Teeth},            // 18 nervous
    {QColor(0xFF, 0xCC, 0x33), Eyes::Wink, Mouth::Tongue},           // 19 cheeky
    {QColor(0xFF, 0xCC, 0x33), Eyes::Happy, Mouth::Open, true},      // 20 delighted
};

// Starts at the lower tip, runs up the left lobe to the notch and mirrors that on the right. With
// s = 6.5 the tip lies 2.9 below c and the notch 1.6 above it.
void drawHeart(QPainter& p, QPointF c, double s, const QColor& colour) {
  QPainterPath h;
  h.moveTo(c.x(), c.y() + s * 0.45);
  h.cubicTo(c.x() - s * 0.9, c.y() - s * 0.1, c.x() - s * 0.45, c.y() - s * 0.75, c.x(), c.y() - s * 0.25);
  h.cubicTo(c.x() + s * 0.45, c.y() - s * 0.75, c.x() + s * 0.9, c.y() - s * 0.1, c.x(), c.y() + s * 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(h);
}

void drawStar(QPainter& p, QPointF c, double r, const QColor& colour) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, alternating between the full radius and 45 % of it. The start
    // at -90 degrees points up, since y grows downwards.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.45 : r;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    i ? s.lineTo(pt) : s.moveTo(pt);
  }
  s.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(s);
}

}  // namespace

// Numbers count from 1 in the order of kFaces and wrap round, so 21 gives the first face again.
// The number must be at least 1, as 0 would give the index -1.
QImage emoticon(int number, int size) {
  const Face& face = kFaces[(number - 1) % 20];
  QImage img = blankPicture(size, size);
  QPainter p(&img);
  prepare(p);
  p.scale(size / 40.0, size / 40.0);  // drawn on a 40-unit grid
  const QColor ink(0x5A, 0x3A, 0x12);

  // The centre sits up and to the left of the face's middle at (20, 20), so the light seems to
  // come from there.
  QRadialGradient skin(QPointF(15, 12), 26);
  skin.setColorAt(0, face.skin.lighter(118));
  skin.setColorAt(1, face.skin.darker(108));
  p.setPen(QPen(face.skin.darker(135), 1.2));
  p.setBrush(skin);
  p.drawEllipse(QRectF(2, 2, 36, 36));

  // Painted before eyes and mouth so that these stay on top.
  if (face.blush) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x6F, 0x6F, 110));
    p.drawEllipse(QRectF(6.5, 21, 7, 4));
    p.drawEllipse(QRectF(26.5, 21, 7, 4));
  }

  // Eye centres, mirrored about x = 20, the middle of the face.
  const QPointF le(13.5, 16), re(26.5, 16);
  QPen line(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Sets pen and brush itself, so it can follow other drawing without a reset; the caller's pen
  // and brush are lost, though.
  auto dot = [&](QPointF c, double rx, double ry) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, rx, ry);
  };
  // Draws a curved eye whose middle lies one unit above c when up is true and one below when it is
  // false; the control point goes further out because the curve gets just halfway to it.
  auto arc = [&](QPointF c, bool up) {
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    a.moveTo(c.x() - 3.5, c.y() + (up ? 1.5 : -1));
    a.quadTo(c.x(), c.y() + (up ? -3.5 : 3), c.x() + 3.5, c.y() + (up ? 1.5 : -1));
    p.drawPath(a);
  };
  switch (face.eyes) {
    case Eyes::Dots: dot(le, 2.4, 3); dot(re, 2.4, 3); break;
    case Eyes::Happy: arc(le, true); arc(re, true); break;
    case Eyes::Wink: dot(le, 2.4, 3); arc(re, true); break;
    case Eyes::Closed: arc(le, false); arc(re, false); break;
    case Eyes::Hearts: drawHeart(p, le, 6.5, QColor(0xE8, 0x2E, 0x3E)); drawHeart(p, re, 6.5, QColor(0xE8, 0x2E, 0x3E)); break;
    case Eyes::Stars: drawStar(p, le, 4.6, QColor(0xF0, 0x6A, 0x00)); drawStar(p, re, 4.6, QColor(0xF0, 0x6A, 0x00)); break;
    case Eyes::Shades: {
      p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.4));
      p.setBrush(QColor(0x26, 0x26, 0x2E));
      p.drawRoundedRect(QRectF(7, 12.5, 11.5, 7.5), 3, 3);
      p.drawRoundedRect(QRectF(21.5, 12.5, 11.5, 7.5), 3, 3);
      p.drawLine(QPointF(18.5, 14.5), QPointF(21.5, 14.5));
      p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
      p.drawLine(QPointF(9, 14.5), QPointF(12, 14.5));
      p.drawLine(QPointF(23.5, 14.5), QPointF(26.5, 14.5));
      break;
    }
    // The whites come first and the pupils on top of them.
    case Eyes::Wide:
      p.setPen(QPen(ink, 1.2));
      p.setBrush(Qt::white);
      p.drawEllipse(le, 4, 4.6);
      p.drawEllipse(re, 4, 4.6);
      dot(le, 1.8, 2);
      dot(re, 1.8, 2);
      break;
    case Eyes::Tears:
      arc(le, false);
      arc(re, false);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x4A, 0xA8, 0xF0));
      p.drawRoundedRect(QRectF(10, 18, 4, 12), 2, 2);
      p.drawRoundedRect(QRectF(26, 18, 4, 12), 2, 2);
      break;
    // The brows fall towards the nose. The eyes sit at 17.5 instead of 16 to stay clear of their
    // inner ends.
    case Eyes::Angry:
      p.setPen(line);
      p.drawLine(QPointF(8.5, 11), QPointF(16.5, 14));
      p.drawLine(QPointF(31.5, 11), QPointF(23.5, 14));
      dot(QPointF(13.5, 17.5), 2.2, 2.4);
      dot(QPointF(26.5, 17.5), 2.2, 2.4);
      break;
    // The reverse of the angry brows: the inner ends are the higher ones.
    case Eyes::Sad:
      p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9.5, 12), QPointF(16, 10.5));
      p.drawLine(QPointF(30.5, 12), QPointF(24, 10.5));
      dot(le, 2.2, 2.6);
      dot(re, 2.2, 2.6);
      break;
  }

  // The eyes leave their own pen and brush behind. The mouths that are plain strokes count on this
  // reset; with a brush still set, drawPath would fill the area under the curve.
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  QPainterPath m;
  switch (face.mouth) {
    case Mouth::Smile:
      m.moveTo(12, 25);
      m.quadTo(20, 32, 28, 25);
      p.drawPath(m);
      break;
    case Mouth::Grin:
    // Both share the open mouth and differ in what lies inside it: a white row of teeth for Grin,
    // a tongue for Open.
    case Mouth::Open: {
      m.moveTo(11, 24);
      m.quadTo(20, 24.5, 29, 24);
      m.quadTo(28, 33.5, 20, 33.5);
      m.quadTo(12, 33.5, 11, 24);
      p.setPen(QPen(ink, 1.4));
      p.setBrush(QColor(0x8A, 0x2A, 0x1A));
      p.drawPath(m);
      p.setPen(Qt::NoPen);
      if (face.mouth == Mouth::Grin) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13, 24.6, 14, 2.6));
      } else {
        p.setBrush(QColor(0xF2, 0x6B, 0x6B));
        p.drawEllipse(QRectF(15.5, 28.5, 9, 4.5));
      }
      break;
    }
    case Mouth::Frown:
      m.moveTo(13, 30);
      m.quadTo(20, 24, 27, 30);
      p.drawPath(m);
      break;
    case Mouth::Flat:
      p.drawLine(QPointF(14, 28), QPointF(26, 28));
      break;
    case Mouth::Tongue:
      m.moveTo(12, 25);
      m.quadTo(20, 31, 28, 25);
      p.drawPath(m);
      p.setPen(QPen(ink, 1));
      p.setBrush(QColor(0xF0, 0x5A, 0x6A));
      // Drawn after the smile, so the tongue covers part of its line.
      p.drawRoundedRect(QRectF(17, 27, 7, 7), 3.5, 3.5);
      break;
    case Mouth::Kiss:
      m.moveTo(18, 24.5);
      m.quadTo(23, 26, 19, 28);
      m.quadTo(23, 30, 18, 31.5);
      p.drawPath(m);
      drawHeart(p, QPointF(31, 27), 4.5, QColor(0xE8, 0x2E, 0x3E));
      break;
    case Mouth::O:
      p.setPen(QPen(ink, 1.4));
      p.setBrush(QColor(0x8A, 0x2A, 0x1A));
      p.drawEllipse(QRectF(16.5, 24.5, 7, 8));
      break;
    case Mouth::Wavy:
      m.moveTo(12, 28);
      m.quadTo(14.5, 25, 17, 28);
      m.quadTo(19.5, 31, 22, 28);
      m.quadTo(24.5, 25, 27, 28);
      p.drawPath(m);
      break;
    case Mouth::Teeth:
      p.setPen(QPen(ink, 1.4));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(12, 25, 16, 6), 2.5, 2.5);
      p.drawLine(QPointF(12.5, 28), QPointF(27.5, 28));
      // Lines at x 16, 20 and 24 split the mouth into four columns; with the horizontal line that
      // makes eight teeth.
      for (double x = 16; x < 27; x += 4) p.drawLine(QPointF(x, 25.3), QPointF(x, 30.7));
      break;
  }
  // A drop at the upper right, painted last and thus over the edge of the face.
  if (face.sweat) {
    QPainterPath drop;
    drop.moveTo(32, 7);
    drop.quadTo(36.5, 13, 32, 14.5);
    drop.quadTo(27.5, 13, 32, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5B, 0xB4, 0xF5));
    p.drawPath(drop);
  }
  return img;
}

QImage captionedGlyph(const Fonts& f, int w, int h, char16_t code, const QString& caption, const QColor& colour,
                      double glyphSize, double captionSize) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const double gap = 4;
  // Glyph, gap and caption are centred as one block. With h = 80, a glyph of 40 and a caption of
  // 16, the block is 62.4 high, starts at 8.8 and has its caption at 52.8. If the block is taller
  // than h, top turns negative and it sticks out equally at both ends.
  const double total = glyphSize + gap + captionSize * 1.15;
  const double top = (h - total) / 2;
  drawGlyph(p, f, QRectF(0, top, w, glyphSize), code, colour, glyphSize);
  // The box is a little taller than the 1.15 counted above, which gives low strokes room; being
  // aligned to the top, the words do not move.
  drawWords(p, f, QRectF(0, top + glyphSize + gap, w, captionSize * 1.3), caption, captionSize, colour,
            Qt::AlignHCenter | Qt::AlignTop);
  return img;
}

}  // namespace assetbuilder::iconkit
