/*
 * Draws a second set of named pictures: header pictograms, boxes and rules, banners, tiles,
 * placeholders and a few larger scenes. Helpers above build the shapes that are used more than
 * once or need more steps, and drawUiImgSprites calls them, draws the one-off pictures in place
 * and returns everything as a list of names and images. Banners, tiles and the backdrop take their
 * inner measures as fractions of width and height, so one helper serves several sizes. The order
 * of strokes within a picture matters, since later paint covers earlier paint.
 */
#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

#include "IconKit.h"
#include "Palette.h"
#include "Recipes.h"

namespace assetbuilder {
namespace {

namespace pal = palette;
using namespace iconkit;

// The header buttons' pictograms: white, to stand on the blue header.
constexpr int kHeaderIcon = 40;

QImage whiteCard(int w, int h, double radius) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  // The card ends two rows above the foot so that its shadow, moved down by 1.5, still fits. For h
  // = 100 the card covers 1 to 98 and the shadow ends at 99.5.
  const QRectF r(1, 1, w - 2, h - 3);
  fillRoundRect(p, r.translated(0, 1.5), radius, QColor(0, 0, 0, 22));
  fillRoundRect(p, r, radius, pal::kWhite);
  strokeRoundRect(p, r, radius, pal::kBorder);
  return img;
}

// The coloured line is one pixel whatever the height; all further rows go to the light edge. With
// h = 1 there is no light edge.
QImage rule(int w, int h, const QColor& colour) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  p.fillRect(QRect(0, 0, w, 1), colour);
  if (h > 1) p.fillRect(QRect(0, 1, w, h - 1), QColor(255, 255, 255, 200));  // a light edge under the line
  return img;
}

QImage verticalRule(int w, int h, const QColor& colour) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  // Integer division picks the middle column: w = 3 gives column 1, with an empty column on either
  // side. An even width puts the line just right of the middle.
  p.fillRect(QRect(w / 2, 0, 1, h), colour);
  return img;
}

// The big arrows of the picture viewer: a dark translucent tab with a chevron.
QImage viewerArrow(const Fonts& f, bool right, bool enabled) {
  QImage img = blankPicture(56, 96);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, 56, 96);
  // Both states have the same shape; a disabled arrow only lowers the alpha of tab and chevron.
  fillRoundRect(p, r, 10, QColor(0, 0, 0, enabled ? 110 : 45));
  drawGlyph(p, f, r, right ? glyph::kAngleRight : glyph::kAngleLeft, QColor(255, 255, 255, enabled ? 255 : 110), 58);
  return img;
}

// The measures follow the height, so a lower banner gets smaller text and pictogram. At 640 x 150
// the title's box is at y = 30 and 54 high with text size 33, and the second line's box starts at
// 84, just where the title's ends.
QImage blueBanner(const Fonts& f, int w, int h, char16_t code, const QString& title, const QString& line) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, w, h);
  p.fillRect(r, verticalGradient(r, pal::kBlueLight, pal::kBlueDark));
  // Soft road lines running to the right give the banners their motion.
  p.setPen(QPen(QColor(255, 255, 255, 26), 26, Qt::SolidLine, Qt::RoundCap));
  // Both road lines start below the picture and end past its right edge by more than half their
  // pen width, so their round caps stay out of sight.
  p.drawLine(QPointF(w * 0.45, h + 20), QPointF(w + 40, h * 0.15));
  p.setPen(QPen(QColor(255, 255, 255, 16), 60, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(w * 0.62, h + 40), QPointF(w + 60, h * 0.45));
  // The pictogram stands at the right in a faint white and is drawn before the words, so that a
  // long title runs over it and stays readable.
  drawGlyph(p, f, QRectF(w - h * 1.1, 0, h, h), code, QColor(255, 255, 255, 60), h * 0.62);
  drawWords(p, f, QRectF(36, h * 0.2, w - 72, h * 0.36), title, h * 0.22, pal::kWhite,
            Qt::AlignLeft | Qt::AlignVCenter, true);
  drawWords(p, f, QRectF(36, h * 0.56, w - 72, h * 0.24), line, h * 0.12, QColor(255, 255, 255, 200),
            Qt::AlignLeft | Qt::AlignVCenter);
  return img;
}

// A stand-in code picture: three finder squares and a fixed scatter of modules.
QImage qrPicture(int size) {
  QImage img = blankPicture(size, size);
  QPainter p(&img);
  prepare(p);
  fillRoundRect(p, QRectF(0, 0, size, size), 12, pal::kWhite);
  constexpr int kModules = 29;
  const double margin = size * 0.08;
  // The width of one module, usually not a whole pixel: at size 260 the margin is 20.8 and a
  // module about 7.53.
  const double m = (size - 2 * margin) / kModules;
  QRandomGenerator random(20140601);  // fixed, so every build draws the same code
  // Takes the corner in modules, not pixels, and nests squares of 7, 5 and 3 modules in black,
  // white and black, which leaves a ring around a solid core.
  auto finder = [&](int cx, int cy) {
    p.fillRect(QRectF(margin + cx * m, margin + cy * m, 7 * m, 7 * m), pal::kBlackText);
    p.fillRect(QRectF(margin + (cx + 1) * m, margin + (cy + 1) * m, 5 * m, 5 * m), pal::kWhite);
    p.fillRect(QRectF(margin + (cx + 2) * m, margin + (cy + 2) * m, 3 * m, 3 * m), pal::kBlackText);
  };
  // Tests for a finder square with one more module on each side, from cx - 1 to cx + 7. That keeps
  // the scatter from touching the squares. The parts of the border outside the grid do no harm, as
  // x and y never get there.
  auto inFinder = [](int x, int y) {
    auto in = [&](int cx, int cy) { return x >= cx - 1 && x <= cx + 7 && y >= cy - 1 && y <= cy + 7; };
    return in(0, 0) || in(kModules - 7, 0) || in(0, kModules - 7);
  };
  // About 47 in 100 of the free modules turn black. A random number is drawn only for modules
  // outside the finders, so changing the order of the loops, the order of the two tests or the
  // finder area changes the whole pattern. The extra 0.3 makes neighbours overlap, which hides
  // thin seams at fractional positions.
  for (int y = 0; y < kModules; ++y)
    for (int x = 0; x < kModules; ++x)
      if (!inFinder(x, y) && random.bounded(100) < 47)
        p.fillRect(QRectF(margin + x * m, margin + y * m, m + 0.3, m + 0.3), pal::kBlackText);
  finder(0, 0);
  finder(kModules - 7, 0);
  finder(0, kModules - 7);
  // The club's mark in the middle, as printed codes carry it.
  const QRectF mid(size / 2.0 - m * 3.5, size / 2.0 - m * 3.5, m * 7, m * 7);
  fillRoundRect(p, mid.adjusted(-2, -2, 2, 2), 6, pal::kWhite);
  fillRoundRect(p, mid, 5, pal::kBlue);
  // A default QFont, not one taken from f as elsewhere, so this letter depends on the
  // application's default font.
  QFont font;
  font.setPixelSize(int(m * 4.2));
  font.setBold(true);
  p.setFont(font);
  p.setPen(pal::kWhite);
  p.drawText(mid, Qt::AlignCenter, QStringLiteral("K"));
  return img;
}

// The pictogram is faint and kept to the lower right, from 52 to 98 percent of the width and 36 to
// 98 percent of the height. The left half and the top stay free.
QImage figureTile(const Fonts& f, int w, int h, const QColor& top, const QColor& bottom, char16_t code) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, w, h);
  fillRoundRect(p, r, 12, verticalGradient(r, top, bottom));
  drawGlyph(p, f, QRectF(w * 0.52, h * 0.36, w * 0.46, h * 0.62), code, QColor(255, 255, 255, 70), h * 0.5);
  return img;
}

// The upper part is left empty here; at a height of 200 the band lies at 92 and the pictogram's
// box runs from 100 to 192. The tile's sides are straight at that height, so the band needs no
// clip to stay inside the rounded shape.
QImage rewardBox(const Fonts& f, int w, int h, const QColor& top, const QColor& bottom, char16_t code) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, w, h);
  fillRoundRect(p, r, 14, verticalGradient(r, top, bottom));
  // A ribbon band under the title, then the prize's pictogram.
  p.fillRect(QRectF(0, h * 0.46, w, 3), QColor(255, 255, 255, 60));
  drawGlyph(p, f, QRectF(0, h * 0.5, w, h * 0.46), code, QColor(255, 255, 255, 215), h * 0.3);
  return img;
}

// The blue backdrop of the member's page: a night sky over a quiet road, with
// room in the middle for the member's picture and name.
QImage memberBackdrop(int w, int h) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  const QRectF r(0, 0, w, h);
  p.fillRect(r, verticalGradient(r, QColor(0x1B, 0x7A, 0xC4), QColor(0x00, 0x4A, 0x82)));
  // Centred above the middle, where the light falls behind the space left free. It is clear at its
  // radius, 288 for a width of 640, so it has no visible rim.
  QRadialGradient glow(QPointF(w / 2.0, h * 0.38), w * 0.45);
  glow.setColorAt(0, QColor(255, 255, 255, 50));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(r, glow);
  // Rolling hills and a road vanishing towards the middle.
  QPainterPath hills;
  // The ridge meets the right edge at 69 percent of the height, then the path goes down and along
  // the foot; the fill closes the left side.
  hills.moveTo(0, h * 0.78);
  hills.cubicTo(w * 0.2, h * 0.68, w * 0.35, h * 0.74, w * 0.5, h * 0.7);
  hills.cubicTo(w * 0.68, h * 0.66, w * 0.82, h * 0.74, w, h * 0.69);
  hills.lineTo(w, h);
  hills.lineTo(0, h);
  p.fillPath(hills, QColor(0, 0x3A, 0x6A, 120));
  QPainterPath road;
  // Narrow at the top and wide at the foot gives the depth: 6 percent of the width grows to 56. At
  // 640 that is about 38 to 358 pixels. The road starts just under the ridge's middle at 70
  // percent, so it seems to come out of the hills.
  road.moveTo(w * 0.47, h * 0.72);
  road.lineTo(w * 0.53, h * 0.72);
  road.lineTo(w * 0.78, h);
  road.lineTo(w * 0.22, h);
  p.fillPath(road, QColor(0, 0x2A, 0x50, 110));
  p.setPen(QPen(QColor(255, 255, 255, 90), 3, Qt::DashLine));
  p.drawLine(QPointF(w * 0.5, h * 0.74), QPointF(w * 0.5, h));
  return img;
}

QImage spinner(int size) {
  QImage img = blankPicture(size, size);
  QPainter p(&img);
  prepare(p);
  // The inset of 4 leaves room for half the pen's width, 2.25, so the stroke is not cut at the
  // picture's edges.
  const QRectF r(4, 4, size - 8, size - 8);
  // A conical gradient runs counter-clockwise, here from the top, while the arc below runs
  // clockwise. The arc is therefore almost clear just right of the top and grows stronger towards
  // its end.
  QConicalGradient g(r.center(), 90);
  g.setColorAt(0, pal::kBlue);
  g.setColorAt(0.85, QColor(0x00, 0x66, 0xAF, 20));
  g.setColorAt(1, QColor(0x00, 0x66, 0xAF, 0));
  p.setPen(QPen(QBrush(g), 4.5, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arc angles in sixteenths of a degree, and a negative span goes clockwise. The arc
  // covers 300 degrees from the top, leaving a gap of 60 before the circle closes.
  p.drawArc(r, 90 * 16, -300 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(pal::kBlue);
  p.drawEllipse(QPointF(r.center().x(), r.top()), 2.6, 2.6);
  return img;
}

// Both states have the same circle of 12 in a picture of 16, so the row does not shift when the
// page changes. Only the pen and the fill differ.
QImage pageSymbol(bool selected) {
  QImage img = blankPicture(16, 16);
  QPainter p(&img);
  prepare(p);
  p.setPen(selected ? QPen(QColor(255, 255, 255, 230), 2) : QPen(QColor(0, 0, 0, 40), 1));
  p.setBrush(selected ? QBrush(pal::kBlue) : QBrush(QColor(255, 255, 255, 190)));
  p.drawEllipse(QRectF(2, 2, 12, 12));
  return img;
}

}  // namespace

std::vector<Sprite> drawUiImgSprites(const Fonts& f) {
  std::vector<Sprite> s;
  // Takes the image by value and moves it into the list. Names go through fromLatin1, so they have
  // to stay plain ASCII.
  auto add = [&](const char* name, QImage image) { s.push_back({QString::fromLatin1(name), std::move(image)}); };

  // Header buttons.
  add("back_on", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kChevronLeft, pal::kWhite, 0.62));
  add("set_on", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kCog, pal::kWhite, 0.7));
  add("okIcon", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kCheck, pal::kWhite, 0.66));
  add("wrightIcon", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kPencil, pal::kWhite, 0.66));
  add("search_on", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kSearch, pal::kWhite, 0.66));
  add("shareIcon", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kShare, pal::kWhite, 0.64));
  add("shoucangIcon", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kStarO, pal::kWhite, 0.68));
  add("usedcenterIcon", glyphIcon(f, kHeaderIcon, kHeaderIcon, glyph::kThLarge, pal::kWhite, 0.6));
  // The size is written out here, so a change of kHeaderIcon does not reach this pictogram.
  add("gouwucheIcon", glyphIcon(f, 40, 40, glyph::kCart, pal::kWhite, 0.68));

  // The blue header bar (15 | 2 stretch | 15).
  add("topban_bg", [&] {
    QImage img = blankPicture(32, 77);
    QPainter p(&img);
    const QRect r(0, 0, 32, 77);
    p.fillRect(r, verticalGradient(r, pal::kBlueLight, pal::kBlue));
    p.fillRect(QRect(0, 0, 32, 1), QColor(255, 255, 255, 50));
    p.fillRect(QRect(0, 76, 32, 1), pal::kBlueDark);
    return img;
  }());

  // Boxes and rules of forms, panels and lists.
  add("box2img", whiteCard(100, 100, 12));
  {
    // The three layers of a free-standing box: its body, a light weave, its rim.
    QImage bg = whiteCard(100, 100, 12);
    // The same card as the sprite before it; the two further layers are meant to lie over it.
    add("box-bg-img", bg);
    QImage mid = blankPicture(16, 16);
    {
      QPainter p(&mid);
      // Two faint lines, 8 rows apart in a picture 16 high. Repeated downwards, they keep that
      // distance across the joins.
      p.fillRect(QRect(0, 0, 16, 1), QColor(0x00, 0x66, 0xAF, 7));
      p.fillRect(QRect(0, 8, 16, 1), QColor(0x00, 0x66, 0xAF, 5));
    }
    add("box-mid-img", mid);
    QImage up = blankPicture(100, 100);
    {
      QPainter p(&up);
      prepare(p);
      // The rim lies inside the card's own border, which starts at 1 and ends at 98, so it
      // lightens the inner edge and does not cover the border.
      strokeRoundRect(p, QRectF(2, 2, 96, 94), 11, QColor(255, 255, 255, 200), 1.5);
    }
    add("box-up-img", up);
  }
  add("line2Img", rule(600, 2, pal::kLine));
  add("status-rightList-bg", rule(427, 2, pal::kLine));
  add("tablevlineimg", verticalRule(3, 60, pal::kLine));
  {
    // The divider between the two columns of a board picker, with a soft shade.
    QImage img = blankPicture(6, 480);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 5, 480), QColor(0, 0, 0, 6));
    p.fillRect(QRect(5, 0, 1, 480), pal::kBorder);
    add("status-line", img);
  }
  {
    // Rows of the left column: grey until chosen, then white with a blue mark.
    for (bool on : {false, true}) {
      // A chosen row gets the mark at its left and loses the line at its right, so it opens
      // towards the column beside it. The other rows keep that line.
      QImage img = blankPicture(199, 80);
      QPainter p(&img);
      p.fillRect(QRect(0, 0, 199, 80), on ? pal::kWhite : QColor(0xF2, 0xF3, 0xF5));
      p.fillRect(QRect(0, 79, 199, 1), pal::kLine);
      if (on) {
        p.fillRect(QRect(0, 0, 6, 80), pal::kBlue);
      } else {
        p.fillRect(QRect(198, 0, 1, 80), pal::kBorder);
      }
      add(on ? "statuslist-on" : "statuslist-up", img);
    }
  }
  {
    QImage img = blankPicture(150, 200);
    QPainter p(&img);
    prepare(p);
    QPainterPath top;
    // Taller than the picture, like a sheet rising from below: the lower corners start at 214 and
    // the lower border lies at 230, both beyond the clip at 200. Only the top corners and the
    // sides show.
    top.addRoundedRect(QRectF(0, 0, 150, 230), 16, 16);
    p.setClipRect(QRect(0, 0, 150, 200));
    p.fillPath(top, QColor(0xF4, 0xF5, 0xF7));
    p.setPen(QPen(pal::kBorder, 1));
    p.drawPath(top);
    add("sharebgimg", img);
  }
  {
    QImage img = blankPicture(640, 160);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 640, 160), pal::kWhite);
    // The airmail border of an address card.
    for (int x = -20, i = 0; x < 660; x += 26, ++i) {
      // One slanted stripe, 13 wide, from row 160 up to 154 and shifted right by 13. The step of
      // 26 leaves a gap as wide as the stripe. The counter switches between red and blue, and the
      // start at -20 lets the pattern run in from beyond the left edge.
      QPainterPath band;
      band.moveTo(x, 160);
      band.lineTo(x + 13, 154);
      band.lineTo(x + 26, 154);
      band.lineTo(x + 13, 160);
      p.fillPath(band, i % 2 ? pal::kBlue : pal::kRedLight);
    }
    p.fillRect(QRect(0, 153, 640, 1), pal::kLine);
    add("listbgImg", img);
  }
  add("morebgimg", [&] {
    QImage img = blankPicture(640, 80);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 640, 80), pal::kWhite);
    p.fillRect(QRect(0, 79, 640, 1), pal::kLine);
    // Centred on the row: 22 above, 36 of mark, 22 below.
    p.fillRect(QRect(0, 22, 6, 36), pal::kBlue);
    return img;
  }());
  add("searchbgimg", [&] {
    QImage img = blankPicture(600, 80);
    QPainter p(&img);
    prepare(p);
    const QRectF r(1, 1, 598, 77);
    fillRoundRect(p, r.translated(0, 1), 12, QColor(0, 0, 0, 30));
    fillRoundRect(p, r, 12, QColor(255, 255, 255, 238));
    strokeRoundRect(p, r, 12, pal::kBorder);
    return img;
  }());
  add("shopboximg", [&] {
    QImage img = whiteCard(284, 364, 10);
    QPainter p(&img);
    // Inset by 8 on both sides, since 8 + 268 + 8 = 284, so the line stays clear of the card's
    // border.
    p.fillRect(QRect(8, 286, 268, 1), pal::kLine);
    return img;
  }());
  add("starBgimg", [&] {
    QImage img = blankPicture(130, 30);
    QPainter p(&img);
    prepare(p);
    // The radius is half the height, which turns the box into a pill.
    fillRoundRect(p, QRectF(0, 0, 130, 30), 15, QColor(0xF3, 0xF4, 0xF6));
    strokeRoundRect(p, QRectF(0, 0, 130, 30), 15, pal::kLine);
    return img;
  }());
  add("repidBgimg", [&] {
    QImage img = blankPicture(64, 48);
    QPainter p(&img);
    prepare(p);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1, 1, 62, 38), 10, 10);
    QPainterPath tail;
    // The tail starts at row 38, one above the bubble's foot at 39, so the two shapes overlap.
    // United into one path, they are filled once and show no seam.
    tail.moveTo(14, 38);
    tail.lineTo(12, 47);
    tail.lineTo(26, 38);
    bubble = bubble.united(tail);
    p.fillPath(bubble, verticalGradient(QRectF(0, 0, 64, 48), pal::kBlueLight, pal::kBlue));
    return img;
  }());
  add("jingIcon", badge(f, 36, 36, QStringLiteral("精"), pal::kOrange));

  // Arrows.
  add("list-right-arrow", glyphIcon(f, 20, 32, glyph::kAngleRight, QColor(0xB8, 0xBD, 0xC4), 1.15));
  add("list-left-arrow-on", viewerArrow(f, false, true));
  add("list-left-arrow-dis", viewerArrow(f, false, false));
  add("list-right-arrow-on", viewerArrow(f, true, true));
  add("list-right-arrow-dis", viewerArrow(f, true, false));
  add("loading-round", spinner(44));
  add("normal-page-symbol", pageSymbol(false));
  add("selected-page-symbol", pageSymbol(true));

  // Placeholders of remote pictures, by the width they stand in for.
  add("loadingbg", placeholder(f, 80, 80));
  add("loadingbglist", placeholder(f, 170, 128));
  add("loadingbg3", placeholder(f, 278, 206));
  add("grussbg", placeholder(f, 480, 240));
  add("veryfireImg", [&] {
    QImage img = blankPicture(150, 40);
    QPainter p(&img);
    prepare(p);
    fillRoundRect(p, QRectF(0, 0, 150, 40), 4, pal::kPlaceholder);
    drawWords(p, f, QRectF(0, 0, 150, 40), QStringLiteral("验证码"), 22, pal::kGreyText);
    return img;
  }());
  add("headImgbg", [&] {
    QImage img = blankPicture(115, 132);
    QPainter p(&img);
    prepare(p);
    const QRectF r(2, 2, 111, 128);
    fillRoundRect(p, r, 10, QColor(255, 255, 255, 235));
    // The gradient spans the outer frame while the filled area is 5 smaller on each side, so the
    // very first and last shades are not reached.
    fillRoundRect(p, r.adjusted(5, 5, -5, -5), 7, verticalGradient(r, QColor(0xDC, 0xE8, 0xF3), QColor(0xB9, 0xCE, 0xE3)));
    drawGlyph(p, f, r.adjusted(0, 14, 0, 0), glyph::kUser, QColor(255, 255, 255, 235), 96);
    return img;
  }());

  // Banners and tiles.
  add("mytopimg", memberBackdrop(640, 276));  // the "my" tab's first section title stands at 290
  add("topimg", blueBanner(f, 640, 150, glyph::kCar, QStringLiteral("Kavlo车主俱乐部"), QStringLiteral("懂车 · 爱车 · 享生活")));
  add("newstopbg", blueBanner(f, 640, 120, glyph::kNewspaper, QStringLiteral("Kavlo资讯"), QStringLiteral("第一时间掌握品牌动态")));
  add("baiketopbg", blueBanner(f, 640, 150, glyph::kBook, QStringLiteral("Kavlo大百科"), QStringLiteral("用车养车，一查就懂")));
  add("oilImg", figureTile(f, 290, 190, pal::kOrangeLight, pal::kOrange, glyph::kTint));
  add("payTotalImg", figureTile(f, 290, 190, QColor(0x3D, 0xC2, 0xB4), pal::kTeal, glyph::kYen));
  add("pdl-yh1Img", rewardBox(f, 290, 200, QColor(0xF2, 0x5A, 0x4A), QColor(0xC9, 0x1E, 0x1E), glyph::kGift));
  add("pdl-yh2Img", rewardBox(f, 290, 200, pal::kBlueLight, pal::kBlueDark, glyph::kTrophy));

  // The about page: code, its caption and the copyright line, on the blue backdrop.
  add("erweima2img", qrPicture(260));
  add("erweimaimg1", [&] {
    QImage img = blankPicture(360, 40);
    QPainter p(&img);
    prepare(p);
    drawWords(p, f, QRectF(0, 0, 360, 40), QStringLiteral("扫描二维码，下载Kavlo客户端"), 24, pal::kWhite);
    return img;
  }());
  add("copyRightImg", [&] {
    QImage img = blankPicture(480, 60);
    QPainter p(&img);
    prepare(p);
    // The two lines have boxes of their own, rows 0 to 30 and 30 to 58, so they cannot run into
    // each other while the text fits its box.
    drawWords(p, f, QRectF(0, 0, 480, 30), QStringLiteral("Kavlo车主俱乐部 版权所有"), 20, QColor(255, 255, 255, 220));
    drawWords(p, f, QRectF(0, 30, 480, 28), QStringLiteral("Copyright © 2014 Kavlo. All Rights Reserved."), 16,
              QColor(255, 255, 255, 170));
    return img;
  }());
  return s;
}

}  // namespace assetbuilder
