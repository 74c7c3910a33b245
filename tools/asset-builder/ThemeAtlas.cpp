/*
 * Draws a set of named pictures for buttons, tabs, list rows, inputs and small marks, and returns
 * them as a list. Each helper makes one picture at a fixed pixel size and takes the state, such as
 * on, selected or enabled, as a parameter, so the variants of a control keep the same shape and
 * size. drawThemeSprites calls the helpers and pairs each result with its name. Many sizes are
 * tied to the stretch areas given in the comments: corners, arrows and border lines have to stay
 * in the parts that do not stretch.
 */
#include <QPainterPath>

#include "IconKit.h"
#include "Palette.h"
#include "Recipes.h"

namespace assetbuilder {
namespace {

namespace pal = palette;
using namespace iconkit;

// A button face: a rounded body in a top-to-bottom shade with a light top edge.
QImage buttonFace(int w, int h, double radius, const QColor& top, const QColor& bottom, const QColor& edge,
                  bool raised = true) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  prepare(p);
  // A raised face gives up two more rows at the foot for its shadow. With h = 76 the body covers 1
  // to 73 and the shadow, moved down by 2, ends at 75, still inside the picture.
  const QRectF r(1, 1, w - 2, h - (raised ? 4 : 2));
  if (raised) fillRoundRect(p, r.translated(0, 2), radius, QColor(0, 0, 0, 45));
  fillRoundRect(p, r, radius, verticalGradient(r, top, bottom));
  p.save();
  // Limits the light stroke to the top edge and its two corners; without the clip it would run
  // round the whole button. The real edge is stroked after the restore, so it is complete.
  p.setClipRect(QRectF(0, 0, w, r.top() + radius));
  strokeRoundRect(p, r.adjusted(1, 1, -1, -1), radius - 1, QColor(255, 255, 255, 70), 1.2);
  p.restore();
  strokeRoundRect(p, r, radius, edge);
  return img;
}

// The translucent face of plain buttons: darker than what lies under it, so it
// reads on the blue headers as on the white forms.
QImage plainButton(int alphaFill, int alphaEdge, const QColor& tint = QColor(0, 0, 0)) {
  QImage img = blankPicture(60, 60);
  QPainter p(&img);
  prepare(p);
  // The corner curves run from 1 to 10, so they fit exactly in the 10 pixel corners that do not
  // stretch. A larger radius would be pulled out of shape.
  const QRectF r(1, 1, 58, 58);
  QColor fill = tint;
  fill.setAlpha(alphaFill);
  QColor edge = tint;
  edge.setAlpha(alphaEdge);
  fillRoundRect(p, r, 9, fill);
  strokeRoundRect(p, r, 9, edge);
  strokeRoundRect(p, r.adjusted(1, 1, -1, -1), 8, QColor(255, 255, 255, 40));
  return img;
}

// A tab with its bottom indicator: the stretchable middle lies above the bar.
QImage underlinedTab(int w, int h, bool on, const QColor& ground) {
  QImage img = blankPicture(w, h);
  QPainter p(&img);
  p.fillRect(QRect(0, 0, w, h), ground);
  p.fillRect(QRect(0, h - 1, w, 1), pal::kLine);
  // Painted after the hairline and over it, so a tab that is on has five blue rows at the foot and
  // no grey one.
  if (on) p.fillRect(QRect(0, h - 5, w, 5), pal::kBlue);
  return img;
}

// A tab of the news home: a hairline divider at the right, the indicator when on.
QImage newsTab(bool on) {
  QImage img = underlinedTab(213, 73, on, on ? pal::kWhite : QColor(0xF7, 0xF8, 0xFA));
  // The painter inside underlinedTab ended when that call returned. An image takes one painter at
  // a time, so a second can be opened here to add to the same picture.
  QPainter p(&img);
  if (!on) p.fillRect(QRect(212, 16, 1, 41), pal::kLine);
  return img;
}

// A picture tab of the interactive tab: pictogram and word side by side.
QImage pictureTab(const Fonts& f, char16_t code, const QString& word, bool on) {
  QImage img = underlinedTab(160, 65, on, on ? pal::kWhite : QColor(0xF4, 0xF5, 0xF7));
  QPainter p(&img);
  prepare(p);
  // One colour serves pictogram and word, so both change together with the state.
  const QColor ink = on ? pal::kBlue : pal::kGreyText;
  drawGlyph(p, f, QRectF(22, 6, 44, 52), code, ink, 30);
  drawWords(p, f, QRectF(68, 6, 80, 52), word, 28, ink, Qt::AlignLeft | Qt::AlignVCenter, true);
  if (!on) p.fillRect(QRect(159, 14, 1, 37), pal::kLine);
  return img;
}

// Draws one half of a two-part switch. The path starts at the seam, goes round the two outer
// corners and is closed by the straight seam itself.
QImage segment(bool left, bool selected) {
  QImage img = blankPicture(88, 58);
  QPainter p(&img);
  prepare(p);
  QPainterPath shape;
  const QRectF r(1, 1, 86, 56);
  const double k = 12;
  // Round only the outer corners, so two segments meet in a straight seam.
  if (left) {
    shape.moveTo(r.right(), r.top());
    // The curve's control point is the square corner itself and its ends lie 12 away along each
    // side, which gives a rounded corner.
    shape.lineTo(r.left() + k, r.top());
    shape.quadTo(r.left(), r.top(), r.left(), r.top() + k);
    shape.lineTo(r.left(), r.bottom() - k);
    shape.quadTo(r.left(), r.bottom(), r.left() + k, r.bottom());
    shape.lineTo(r.right(), r.bottom());
  } else {
    shape.moveTo(r.left(), r.top());
    shape.lineTo(r.right() - k, r.top());
    shape.quadTo(r.right(), r.top(), r.right(), r.top() + k);
    shape.lineTo(r.right(), r.bottom() - k);
    shape.quadTo(r.right(), r.bottom(), r.right() - k, r.bottom());
    shape.lineTo(r.left(), r.bottom());
  }
  shape.closeSubpath();
  p.fillPath(shape, selected ? QColor(0x00, 0x3D, 0x6B, 200) : QColor(255, 255, 255, 30));
  // The pen is 2 wide and centred on a path that lies 1 inside the picture, so the stroke just
  // reaches the border and is not cut.
  p.setPen(QPen(QColor(255, 255, 255, 220), 2));
  p.drawPath(shape);
  return img;
}

QImage arrowButton(const Fonts& f) {
  // A white row with a chevron in its right end: 54 | 100 stretch | 28.
  QImage img = buttonFace(182, 76, 10, pal::kWhite, QColor(0xF6, 0xF7, 0xF9), pal::kBorder);
  QPainter p(&img);
  prepare(p);
  // The box is 72 high rather than 76 to leave out most of the rows that hold the shadow.
  drawGlyph(p, f, QRectF(152, 0, 26, 72), glyph::kAngleRight, QColor(0xAE, 0xB4, 0xBC), 34);
  return img;
}

QImage entryButton(const Fonts& f) {
  // The my tab's entries: 52 | 186 stretch | 52, the arrow in the right part.
  QImage img = blankPicture(290, 92);
  QPainter p(&img);
  prepare(p);
  // The body ends at 89 and the shadow, 1.5 lower, at 90.5, within the 92 rows. The arrow's box,
  // 244 to 278, lies wholly in the right part, which begins at 52 + 186 = 238.
  const QRectF r(1, 1, 288, 88);
  fillRoundRect(p, r.translated(0, 1.5), 10, QColor(0, 0, 0, 24));
  fillRoundRect(p, r, 10, pal::kWhite);
  strokeRoundRect(p, r, 10, pal::kBorder);
  drawGlyph(p, f, QRectF(244, 0, 34, 90), glyph::kAngleRight, QColor(0xB8, 0xBD, 0xC4), 38);
  return img;
}

// Has lines at the right and bottom only. Cells laid side by side then show a single line between
// them, where lines on all four sides would double up.
QImage gridCell(bool on) {
  QImage img = blankPicture(50, 50);
  QPainter p(&img);
  p.fillRect(QRect(0, 0, 50, 50), on ? pal::kBluePale : pal::kWhite);
  p.fillRect(QRect(49, 0, 1, 50), pal::kLine);
  p.fillRect(QRect(0, 49, 50, 1), pal::kLine);
  return img;
}

// Any state other than 1 or 2 gets the look of the resting tab. The selected look differs in kind,
// with a blue ground and a bar of 4 rows instead of a line of 1.
QImage barTab(int state) {  // 0 up, 1 down, 2 selected
  QImage img = blankPicture(88, 88);
  QPainter p(&img);
  const QRect r(0, 0, 88, 88);
  if (state == 2) {
    p.fillRect(r, verticalGradient(r, QColor(0x15, 0x78, 0xC2), pal::kBlueDark));
    p.fillRect(QRect(0, 0, 88, 4), QColor(0x6F, 0xB7, 0xF0));
  } else {
    const QColor top = state == 1 ? QColor(0x3C, 0x49, 0x57) : QColor(0x2F, 0x3A, 0x46);
    p.fillRect(r, verticalGradient(r, top, QColor(0x1E, 0x27, 0x31)));
    p.fillRect(QRect(0, 0, 88, 1), QColor(0x4A, 0x57, 0x65));
  }
  return img;
}

// The separator is the last row, so stacked rows have one line between them.
QImage listRow(int w, const QColor& ground) {
  QImage img = blankPicture(w, 88);
  QPainter p(&img);
  p.fillRect(QRect(0, 0, w, 88), ground);
  p.fillRect(QRect(0, 87, w, 1), pal::kLine);
  return img;
}

QImage inputBox(bool enabled) {
  QImage img = blankPicture(32, 32);
  QPainter p(&img);
  prepare(p);
  // The radius of 5 matches the 5 pixel corners kept out of the stretch area.
  const QRectF r(0, 0, 32, 32);
  fillRoundRect(p, r, 5, enabled ? pal::kWhite : QColor(0xEF, 0xF0, 0xF2));
  strokeRoundRect(p, r, 5, enabled ? QColor(0xC6, 0xCB, 0xD2) : QColor(0xDD, 0xE0, 0xE4));
  if (enabled) p.fillRect(QRectF(3, 1.5, 26, 1), QColor(0, 0, 0, 14));  // an inner top shade
  return img;
}

// The enabled flag only matters for a checked box; an unchecked one looks the same either way.
QImage checkBox(bool checked, bool enabled) {
  QImage img = blankPicture(36, 36);
  QPainter p(&img);
  prepare(p);
  const QRectF r(2, 2, 32, 32);
  if (checked) {
    fillRoundRect(p, r, 6, enabled ? pal::kBlue : QColor(0xBF, 0xC4, 0xCB));
    p.setPen(QPen(pal::kWhite, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(9.5, 18.5);
    tick.lineTo(15.5, 24.5);
    tick.lineTo(26.5, 12);
    p.drawPath(tick);
  } else {
    fillRoundRect(p, r, 6, pal::kWhite);
    strokeRoundRect(p, r, 6, QColor(0xB4, 0xBA, 0xC2), 2);
  }
  return img;
}

// Builds on the enabled input box in both states, so a change to inputBox shows here too. Only the
// mark turns grey, a circle of 16 centred in the 32 pixel square.
QImage radioOn(bool enabled) {
  QImage img = inputBox(true);
  QPainter p(&img);
  prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(enabled ? pal::kBlue : QColor(0xBF, 0xC4, 0xCB));
  p.drawEllipse(QRectF(8, 8, 16, 16));
  return img;
}

// The circle is 10 wide in a picture of 16. The margin of 3 on each side sets the dots 6 apart
// when the pictures are placed edge to edge.
QImage dot(const QColor& c) {
  QImage img = blankPicture(16, 16);
  QPainter p(&img);
  prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QRectF(3, 3, 10, 10));
  return img;
}

// The tip points to the named side and the long base lies on the opposite edge, running its full
// length, so the arrow can join a box without a gap. Top and bottom are 28 x 14, left and right 14
// x 28. Any other number gives the left arrow.
QImage calloutArrow(int side) {  // 0 top, 1 right, 2 bottom, 3 left
  const bool across = side == 0 || side == 2;
  QImage img = blankPicture(across ? 28 : 14, across ? 14 : 28);
  QPainter p(&img);
  prepare(p);
  QPainterPath a;
  switch (side) {
    case 0: a.moveTo(0, 14); a.lineTo(14, 0); a.lineTo(28, 14); break;
    case 1: a.moveTo(0, 0); a.lineTo(14, 14); a.lineTo(0, 28); break;
    case 2: a.moveTo(0, 0); a.lineTo(14, 14); a.lineTo(28, 0); break;
    default: a.moveTo(14, 0); a.lineTo(0, 14); a.lineTo(14, 28); break;
  }
  a.closeSubpath();
  p.fillPath(a, QColor(0xEF, 0xF0, 0xF2));
  return img;
}

QImage roundHeader() {
  // 50 | 34 stretch | 50; the panel header's top corners are round.
  QImage img = blankPicture(134, 77);
  QPainter p(&img);
  prepare(p);
  QPainterPath shape;
  // The shape is made taller than the picture on purpose. Its lower corners only begin to curve at
  // 100 - 14 = 86, below the clip at 77, so the foot stays square.
  shape.addRoundedRect(QRectF(0, 0, 134, 100), 14, 14);
  p.setClipRect(QRect(0, 0, 134, 77));
  p.fillPath(shape, verticalGradient(QRectF(0, 0, 134, 77), pal::kBlueLight, pal::kBlue));
  p.fillRect(QRect(0, 76, 134, 1), pal::kBlueDark);
  return img;
}

QImage stepperButton(const Fonts& f, char16_t code) {
  QImage img = blankPicture(56, 56);
  QPainter p(&img);
  prepare(p);
  // The ring is stroked half outside the circle: 4 - 1.25 leaves 2.75 pixels to the picture's
  // edge.
  p.setPen(QPen(pal::kBlue, 2.5));
  p.setBrush(pal::kWhite);
  p.drawEllipse(QRectF(4, 4, 48, 48));
  drawGlyph(p, f, QRectF(4, 4, 48, 48), code, pal::kBlue, 24);
  return img;
}

QImage shareButton(bool on) {
  // 50 | 100 stretch | 50.
  return on ? buttonFace(200, 76, 12, pal::kBlueLight, pal::kBlue, pal::kBlueDark)
            : buttonFace(200, 76, 12, pal::kWhite, QColor(0xF1, 0xF2, 0xF4), pal::kBorder);
}

}  // namespace

// The list keeps the order of the calls below. Nothing here checks for a name used twice; both
// pictures would be in the list.
std::vector<Sprite> drawThemeSprites(const Fonts& f) {
  std::vector<Sprite> s;
  // Names pass through fromLatin1, so keep them to plain ASCII. Words to be drawn use
  // QStringLiteral instead, which can hold Chinese.
  auto add = [&](const char* name, QImage image) { s.push_back({QString::fromLatin1(name), std::move(image)}); };

  add("primary-background", [] {
    QImage img = blankPicture(32, 32);
    img.fill(QColor(0xFA, 0xFA, 0xFB));
    return img;
  }());

  // Plain buttons (10, 10, 40, 40) and the picture of the alpha buttons' selection.
  add("button-up-skin", plainButton(16, 60));
  // Pressing raises the fill's alpha from 16 to 46 and disabling lowers it to 6. The selected pair
  // uses blue in place of black.
  add("button-down-skin", plainButton(46, 80));
  add("button-disabled-skin", plainButton(6, 30));
  add("button-selected-up-skin", plainButton(60, 150, pal::kBlue));
  add("button-selected-disabled-skin", plainButton(24, 70, pal::kBlue));
  // An edge alpha of 0 leaves no dark rim, only the fill and the light inner line.
  add("alphbtnimg", plainButton(40, 0, pal::kBlue));

  // Styled buttons.
  add("redBigbtn-on", buttonFace(182, 76, 12, pal::kRedLight, pal::kRed, QColor(0xA0, 0x04, 0x04)));
  add("orengeBtn-on", buttonFace(158, 59, 10, pal::kOrangeLight, pal::kOrange, QColor(0xC8, 0x70, 0x00)));
  add("rightArowBtn-on", arrowButton(f));
  add("icarBtn-on", entryButton(f));
  add("buttongrouptopleft-up", gridCell(false));
  add("buttongrouptopleft-on", gridCell(true));
  // In these four, the names with on take the light, unselected face and those with off the filled
  // one, the other way round from the grid cells above.
  add("topGroupBtnLeft-on", segment(true, false));
  add("topGroupBtnLeft_off", segment(true, true));
  add("topGroupBtnRight_on", segment(false, false));
  add("topGroupBtnRight_off", segment(false, true));
  add("sharebtn", shareButton(false));
  add("sharebtn_on", shareButton(true));

  // Tabs: the plain strip (51, 26, 74, 3 and 8), the news home, the interactive tab, the bottom bar.
  add("tabbtn-up", underlinedTab(176, 70, false, pal::kWhite));
  add("tabbtn-on", underlinedTab(176, 70, true, pal::kWhite));
  add("homeNew-up", newsTab(false));
  add("homeNew-on", newsTab(true));
  add("videoNew-up", newsTab(false));
  add("videoNew-on", newsTab(true));
  add("marketNew-up", newsTab(false));
  add("marketNew-on", newsTab(true));
  add("driverBbsTop-up", pictureTab(f, glyph::kComments, QStringLiteral("论坛"), false));
  add("driverBbsTop-on", pictureTab(f, glyph::kComments, QStringLiteral("论坛"), true));
  add("driverGroup-up", pictureTab(f, glyph::kUsers, QStringLiteral("圈子"), false));
  add("driverGroup-on", pictureTab(f, glyph::kUsers, QStringLiteral("圈子"), true));
  add("mall-up", pictureTab(f, glyph::kShoppingBag, QStringLiteral("商城"), false));
  add("mall-on", pictureTab(f, glyph::kShoppingBag, QStringLiteral("商城"), true));
  add("driverActivty-up", pictureTab(f, glyph::kFlag, QStringLiteral("活动"), false));
  add("driverActivty-on", pictureTab(f, glyph::kFlag, QStringLiteral("活动"), true));
  add("tab-up-skin", barTab(0));
  add("tab-down-skin", barTab(1));
  add("tab-selected-skin", barTab(2));
  add("topbarbgimg", roundHeader());

  // List rows (2, 4, 3, 82 and 13, 0, 2, 82) and the scroll thumb (2, 2, 4, 20).
  add("list-item-up-skin", listRow(8, pal::kWhite));
  add("list-item-selected-skin", listRow(8, pal::kBluePale));
  add("list-inset-item-middle-up-skin", listRow(28, QColor(0xEE, 0xF0, 0xF3)));
  // Drawn in place by a function that is called at once, as no other sprite needs this shape.
  add("vertical-scroll-bar-thumb-skin", [] {
    QImage img = blankPicture(8, 24);
    QPainter p(&img);
    prepare(p);
    fillRoundRect(p, QRectF(1, 0, 6, 24), 3, QColor(0, 0, 0, 90));
    return img;
  }());

  // Inputs, checks, radios, pickers, page indicators and the callout (5, 5, 22, 22).
  add("background-skin", inputBox(true));
  add("background-disabled-skin", inputBox(false));
  add("chackbtn-bg", checkBox(false, true));
  add("chackbtn-on", checkBox(true, true));
  add("check-selected-disabled-icon", checkBox(true, false));
  add("radio-selected-up-icon", radioOn(true));
  add("radio-selected-disabled-icon", radioOn(false));
  add("picker-list-icon", glyphIcon(f, 28, 28, glyph::kCaretDown, pal::kGreyText, 0.9));
  add("picker-list-item-selected-icon", glyphIcon(f, 32, 32, glyph::kCheck, pal::kBlue, 0.7));
  add("page-indicator-normal-skin", dot(QColor(0xC8, 0xCD, 0xD3)));
  add("page-indicator-selected-skin", dot(pal::kBlue));
  // The numbers go clockwise from the top and must match the cases in calloutArrow.
  add("callout-arrow-top-skin", calloutArrow(0));
  add("callout-arrow-right-skin", calloutArrow(1));
  add("callout-arrow-bottom-skin", calloutArrow(2));
  add("callout-arrow-left-skin", calloutArrow(3));

  // The numeric stepper's two buttons.
  add("addIcon", stepperButton(f, glyph::kPlus));
  add("minusIcon", stepperButton(f, glyph::kMinus));
  return s;
}

}  // namespace assetbuilder
