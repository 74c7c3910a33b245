/*
 * Paints the pages of the start guide in code, from a table of colours and texts plus one sketch
 * function per page. drawGuidePage scales a fixed 640 x 1136 canvas to the wanted size, so the
 * helpers work in canvas units and know nothing of the real pixels. It layers background, phone,
 * screen sketch, badge, texts and page dots in that order, and later layers overlap earlier ones.
 * The sketches are drawn under a clip to the phone's screen.
 */
#include "GuidePictures.h"

#include <QPainterPath>
#include <QRadialGradient>

#include "Palette.h"

namespace assetbuilder {
namespace {

namespace pal = palette;

// The canvas that the coordinates below refer to. Being doubles, these also keep width / kW from
// turning into an integer division.
constexpr double kW = 640;
constexpr double kH = 1136;
// Sizes the page table and the row of dots, and names the page that gets the entry button.
constexpr int kPages = 5;
// The phone sketch in the middle of each page.
const QRectF kPhone(170, 190, 300, 560);
// Lies inside kPhone with 16 units left at either side, 56 above for the slot and 52 below for the
// round button.
const QRectF kScreen(186, 246, 268, 452);

// What differs between pages apart from the sketch. The bottom colour is used twice: for the end
// of the background gradient and for the pictogram on the badge.
struct Page {
  QColor top, bottom;
  char16_t code;
  QString title, line1, line2;
};

// Pages count from 1, so page 1 reads entry 0 and page 5 entry 4. The page must be at least 1, as
// 0 would give the index -1. The table is built on the first call and kept, so the returned
// reference stays valid.
const Page& pageOf(int page) {
  static const Page pages[kPages] = {
      {QColor(0x1E, 0x7F, 0xCB), QColor(0x00, 0x46, 0x80), glyph::kNewspaper, QStringLiteral("品牌资讯 一手掌握"),
       QStringLiteral("官方新闻、视频与市场活动"), QStringLiteral("第一时间送到您的指尖")},
      {QColor(0x17, 0xA2, 0xB8), QColor(0x0A, 0x5C, 0x7A), glyph::kComments, QStringLiteral("车友社区 畅所欲言"),
       QStringLiteral("论坛、圈子与车友活动"), QStringLiteral("结识志同道合的车友")},
      {QColor(0xF5, 0x9A, 0x23), QColor(0xC2, 0x4E, 0x0C), glyph::kShoppingBag, QStringLiteral("积分商城 K币好礼"),
       QStringLiteral("用K币兑换精选好物"), QStringLiteral("购物车随心挑选，送货到家")},
      {QColor(0x3B, 0x6F, 0xC9), QColor(0x1A, 0x36, 0x78), glyph::kCar, QStringLiteral("我的爱车 贴心管家"),
       QStringLiteral("费用记账、保养预约"), QStringLiteral("经销商与服务站一键查找")},
      {QColor(0x23, 0x3A, 0x5E), QColor(0x0C, 0x16, 0x2A), glyph::kCreditCard, QStringLiteral("K卡会员 尊享礼遇"),
       QStringLiteral("申领Kavlo K卡"), QStringLiteral("畅享车主专属权益")},
  };
  return pages[(page - 1) % kPages];
}

void paintBackground(QPainter& p, const Page& page) {
  const QRectF all(0, 0, kW, kH);
  p.fillRect(all, verticalGradient(all, page.top, page.bottom));
  // White at alpha 46 in the centre, behind the phone, fading to nothing 420 units out.
  QRadialGradient glow(QPointF(320, 460), 420);
  glow.setColorAt(0, QColor(255, 255, 255, 46));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(all, glow);
  // Two large soft rings give depth without competing with the phone.
  p.setPen(QPen(QColor(255, 255, 255, 18), 46));
  p.setBrush(Qt::NoBrush);
  // Both rings run over the page's edge and are cut there: this one reaches x = 560 + 190 + 23 =
  // 773, counting half the pen's width.
  p.drawEllipse(QPointF(560, 240), 190, 190);
  p.drawEllipse(QPointF(60, 820), 150, 150);
}

// Builds the phone from the back to the front: shadow, body, rim, slot, round button, and the
// empty screen last. The page sketches rely on that light screen as their ground and leave gaps
// where it shows through.
void paintPhone(QPainter& p) {
  dropShadow(p, kPhone, 40, 18, 70);
  fillRoundRect(p, kPhone, 40, QColor(0x1B, 0x1F, 0x26));
  strokeRoundRect(p, kPhone, 40, QColor(255, 255, 255, 60), 2);
  fillRoundRect(p, QRectF(290, 216, 60, 8), 4, QColor(0x3A, 0x40, 0x4A));
  p.setPen(QPen(QColor(0x3A, 0x40, 0x4A), 3));
  p.setBrush(Qt::NoBrush);
  // y 724 is midway between the screen's bottom at 698 and the phone's at 750.
  p.drawEllipse(QPointF(320, 724), 14, 14);
  p.fillRect(kScreen, QColor(0xF6, 0xF7, 0xF9));
}

// The sketch of a screen: the blue header with its title, then the page's content.
void paintHeader(QPainter& p, const Fonts& f, const QString& title) {
  // The bar is 40 high; the sketches start their own content at kScreen.top() + 40 to clear it.
  const QRectF bar(kScreen.left(), kScreen.top(), kScreen.width(), 40);
  p.fillRect(bar, verticalGradient(bar, pal::kBlueLight, pal::kBlue));
  drawWords(p, f, bar, title, 17, pal::kWhite, Qt::AlignCenter, true);
}

// Draws four cells of 268 / 4 = 67 units and marks the one at current, which counts from 0. News,
// community and car pass 0, 1 and 2; the mall and the card have no such bar. Call it after the
// page's rows, as it has to cover what reaches below y = 658.
void paintBottomBar(QPainter& p, int current) {
  const QRectF bar(kScreen.left(), kScreen.bottom() - 40, kScreen.width(), 40);
  p.fillRect(bar, QColor(0x26, 0x30, 0x3B));
  const double w = bar.width() / 4;
  p.fillRect(QRectF(bar.left() + w * current, bar.top(), w, 40), pal::kBlue);
  for (int i = 0; i < 4; ++i)
    fillRoundRect(p, QRectF(bar.left() + w * i + w / 2 - 9, bar.top() + 11, 18, 18), 4, QColor(255, 255, 255, 200));
}

// Stands in for a line of text: the radius of half the height gives the bar round ends.
void line(QPainter& p, double x, double y, double w, double h, const QColor& c) {
  fillRoundRect(p, QRectF(x, y, w, h), h / 2, c);
}

// The two greys of the text bars: the dark one for a row's main line, this one for its details.
const QColor kSkeleton(0xD9, 0xDE, 0xE4);
const QColor kSkeletonDark(0xA9, 0xB2, 0xBC);

// Stacks header, tab strip, picture and five title rows downwards, each placed from the one above.
// The last row spans y 642 to 686 and so runs under the bottom bar, which is why that bar is
// painted at the end.
void paintNews(QPainter& p, const Fonts& f) {
  paintHeader(p, f, QStringLiteral("Kavlo资讯"));
  const double x = kScreen.left(), top = kScreen.top() + 40;
  // The tab strip and the picture carousel.
  p.fillRect(QRectF(x, top, kScreen.width(), 30), pal::kWhite);
  // The underline spans x + 8 to x + 82 and the first tab's bar x + 20 to x + 70, so both are
  // centred on x + 45. A change to one needs the same shift in the other.
  p.fillRect(QRectF(x + 8, top + 26, 74, 4), pal::kBlue);
  for (int i = 0; i < 3; ++i) line(p, x + 20 + i * 89, top + 11, 50, 8, i ? kSkeleton : pal::kBlue);
  const QRectF pic(x, top + 32, kScreen.width(), 130);
  p.fillRect(pic, verticalGradient(pic, QColor(0x8F, 0xC3, 0xEE), QColor(0x3E, 0x86, 0xC8)));
  // The path stops at the lower right corner; filling closes it along the picture's bottom edge.
  QPainterPath road;
  road.moveTo(pic.left(), pic.bottom());
  road.cubicTo(pic.left() + 90, pic.top() + 80, pic.left() + 170, pic.top() + 90, pic.right(), pic.top() + 60);
  road.lineTo(pic.right(), pic.bottom());
  p.fillPath(road, QColor(0x2B, 0x5E, 0x93));
  drawGlyph(p, f, QRectF(pic.left() + 120, pic.top() + 40, 120, 80), glyph::kCar, pal::kWhite, 54);
  for (int i = 0; i < 3; ++i)
    p.fillRect(QRectF(pic.center().x() - 22 + i * 16, pic.bottom() - 12, 8, 4), QColor(255, 255, 255, i ? 120 : 255));
  // Official titles.
  for (int i = 0; i < 5; ++i) {
    const double y = pic.bottom() + 10 + i * 46;
    p.fillRect(QRectF(x, y, kScreen.width(), 44), pal::kWhite);
    fillRoundRect(p, QRectF(x + 12, y + 17, 10, 10), 2, pal::kBlue);
    // The remainder varies the lengths without random numbers, so a run gives the same picture
    // again: 150, 187, 164, 201, 178.
    line(p, x + 32, y + 12, 150 + (i * 37) % 60, 9, kSkeletonDark);
    line(p, x + 32, y + 27, 90, 7, kSkeleton);
    if (i < 2) fillRoundRect(p, QRectF(x + 226, y + 12, 28, 16), 4, pal::kGreen);
  }
  paintBottomBar(p, 0);
}

// Five rows of 62 units at a pitch of 66. The last ends at y 652, just above the bottom bar at
// 658, so a sixth row or a larger pitch would slide under it.
void paintCommunity(QPainter& p, const Fonts& f) {
  paintHeader(p, f, QStringLiteral("车友互动"));
  const double x = kScreen.left(), top = kScreen.top() + 40;
  p.fillRect(QRectF(x, top, kScreen.width(), 34), QColor(0xF1, 0xF2, 0xF4));
  p.fillRect(QRectF(x, top + 30, 67, 4), pal::kBlue);
  for (int i = 0; i < 4; ++i) line(p, x + 14 + i * 67, top + 13, 38, 8, i ? kSkeleton : pal::kBlue);
  // One colour for each row, indexed by the loop below; more rows need more entries here.
  const QColor avatars[] = {pal::kSky, pal::kCoral, pal::kLeaf, pal::kPurple, pal::kGold};
  for (int i = 0; i < 5; ++i) {
    const double y = top + 40 + i * 66;
    p.fillRect(QRectF(x, y, kScreen.width(), 62), pal::kWhite);
    // The reply badge, then the subject and the author line.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(x + 10, y + 12, 40, 28), 7, 7);
    p.fillPath(bubble, pal::kBlue);
    // The sample reply counts come out as 12, 29, 46, 63 and 80.
    drawWords(p, f, QRectF(x + 10, y + 12, 40, 28), QString::number(12 + i * 17), 14, pal::kWhite, Qt::AlignCenter, true);
    line(p, x + 60, y + 14, 160 - (i * 23) % 50, 9, kSkeletonDark);
    p.setPen(Qt::NoPen);
    p.setBrush(avatars[i]);
    p.drawEllipse(QRectF(x + 60, y + 34, 14, 14));
    line(p, x + 80, y + 37, 60, 7, kSkeleton);
    line(p, x + 210, y + 37, 44, 7, kSkeleton);
  }
  paintBottomBar(p, 1);
}

// Lays out four goods in two columns with a cart bar below. Across, 10 + 119 + 10 + 119 + 10 fills
// the screen's 268 units exactly. Down, the tiles end at top + 346 and the cart runs from top +
// 362 to top + 410, which leaves 2 units and no room for the bottom bar.
void paintMall(QPainter& p, const Fonts& f) {
  paintHeader(p, f, QStringLiteral("积分商城"));
  const double x = kScreen.left(), top = kScreen.top() + 40;
  const char16_t goods[] = {glyph::kGift, glyph::kCar, glyph::kCamera, glyph::kTachometer};
  const QColor tints[] = {QColor(0xFD, 0xE8, 0xD4), QColor(0xDD, 0xEB, 0xF8), QColor(0xE4, 0xF4, 0xE1),
                          QColor(0xEE, 0xE6, 0xF7)};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so goods 2 and 3 form the second row.
    const QRectF tile(x + 10 + (i % 2) * 129, top + 12 + (i / 2) * 172, 119, 162);
    fillRoundRect(p, tile, 8, pal::kWhite);
    strokeRoundRect(p, tile, 8, pal::kLine);
    const QRectF pic(tile.left() + 8, tile.top() + 8, tile.width() - 16, 96);
    fillRoundRect(p, pic, 6, tints[i]);
    drawGlyph(p, f, pic, goods[i], QColor(0x66, 0x70, 0x7C), 44);
    line(p, tile.left() + 10, tile.top() + 114, 88, 8, kSkeletonDark);
    drawWords(p, f, QRectF(tile.left() + 10, tile.top() + 128, 100, 26), QString::number(800 + i * 450) + QStringLiteral(" K币"),
              16, pal::kRed, Qt::AlignLeft | Qt::AlignVCenter, true);
  }
  // The cart bar.
  const QRectF cart(x, top + 362, kScreen.width(), 48);
  p.fillRect(cart, pal::kWhite);
  drawWords(p, f, QRectF(x + 12, cart.top(), 150, 48), QStringLiteral("合计 2450 K币"), 16, pal::kRed,
            Qt::AlignLeft | Qt::AlignVCenter, true);
  fillRoundRect(p, QRectF(x + 176, cart.top() + 8, 80, 32), 6, pal::kRedLight);
  drawWords(p, f, QRectF(x + 176, cart.top() + 8, 80, 32), QStringLiteral("结算"), 16, pal::kWhite, Qt::AlignCenter, true);
}

// Places everything from the picture's bottom edge: the two figures 10 below it, the four entries
// 100 below it. Changing the picture's height moves the rest along; the entries now end at y 612,
// above the bottom bar at 658.
void paintMyCar(QPainter& p, const Fonts& f) {
  paintHeader(p, f, QStringLiteral("我的爱车"));
  const double x = kScreen.left(), top = kScreen.top() + 40;
  const QRectF pic(x, top, kScreen.width(), 110);
  p.fillRect(pic, verticalGradient(pic, QColor(0xC9, 0xDD, 0xF2), QColor(0x9B, 0xBF, 0xE6)));
  drawGlyph(p, f, pic, glyph::kCar, pal::kBlue, 70);
  // The fuel and spending figures, then the four entries.
  const QRectF fuel(x + 10, pic.bottom() + 10, 119, 80), cost(x + 139, pic.bottom() + 10, 119, 80);
  fillRoundRect(p, fuel, 8, verticalGradient(fuel, pal::kOrangeLight, pal::kOrange));
  fillRoundRect(p, cost, 8, verticalGradient(cost, QColor(0x3D, 0xC2, 0xB4), pal::kTeal));
  // The caption starts 8 and the figure 30 units below the tile's top. Their boxes overlap, but
  // both texts are aligned to the top of their box.
  drawWords(p, f, fuel.adjusted(10, 8, 0, -40), QStringLiteral("油耗"), 15, pal::kWhite, Qt::AlignLeft | Qt::AlignTop, true);
  drawWords(p, f, fuel.adjusted(10, 30, 0, 0), QStringLiteral("7.8 L"), 24, pal::kWhite, Qt::AlignLeft | Qt::AlignTop, true);
  drawWords(p, f, cost.adjusted(10, 8, 0, -40), QStringLiteral("花费"), 15, pal::kWhite, Qt::AlignLeft | Qt::AlignTop, true);
  drawWords(p, f, cost.adjusted(10, 30, 0, 0), QStringLiteral("¥0.62"), 24, pal::kWhite, Qt::AlignLeft | Qt::AlignTop, true);
  // codes, colours and words are read with the same index, so an entry has to keep its place in
  // the three arrays.
  const char16_t codes[] = {glyph::kCar, glyph::kPencil, glyph::kList, glyph::kWrench};
  const QColor colours[] = {pal::kBlue, pal::kOrange, pal::kTeal, pal::kPurple};
  const QString words[] = {QStringLiteral("我的车库"), QStringLiteral("我要记账"), QStringLiteral("费用明细"),
                           QStringLiteral("维保记录")};
  for (int i = 0; i < 4; ++i) {
    const QRectF tile(x + 10 + (i % 2) * 129, pic.bottom() + 100 + (i / 2) * 62, 119, 54);
    fillRoundRect(p, tile, 8, pal::kWhite);
    strokeRoundRect(p, tile, 8, pal::kLine);
    const QRectF icon(tile.left() + 8, tile.top() + 10, 34, 34);
    fillRoundRect(p, icon, 8, colours[i]);
    drawGlyph(p, f, icon, codes[i], pal::kWhite, 18);
    drawWords(p, f, QRectF(icon.right() + 6, tile.top(), 72, 54), words[i], 14, pal::kDarkText,
              Qt::AlignLeft | Qt::AlignVCenter, true);
  }
  paintBottomBar(p, 2);
}

void paintCard(QPainter& p, const Fonts& f) {
  paintHeader(p, f, QStringLiteral("KavloK卡"));
  const double x = kScreen.left(), top = kScreen.top() + 40;
  // The membership card itself, in the club's dark blue with a gold rim.
  const QRectF card(x + 14, top + 24, kScreen.width() - 28, 150);
  dropShadow(p, card, 12, 8, 60);
  fillRoundRect(p, card, 12, verticalGradient(card, QColor(0x1F, 0x5F, 0xAE), QColor(0x0B, 0x2A, 0x5A)));
  strokeRoundRect(p, card, 12, pal::kGold, 2);
  QPainterPath swoosh;
  swoosh.moveTo(card.left(), card.bottom() - 40);
  swoosh.cubicTo(card.left() + 90, card.bottom() - 90, card.right() - 60, card.bottom() - 10, card.right(), card.top() + 30);
  swoosh.lineTo(card.right(), card.bottom());
  swoosh.lineTo(card.left(), card.bottom());
  // The swoosh runs into the card's square corners, so it is clipped to the rounded outline. This
  // clip replaces the screen clip set in drawGuidePage, and restore brings that one back for the
  // words and rows that follow.
  p.save();
  // addRoundedRect returns nothing, so the lambda builds the path and hands it over in one
  // expression.
  p.setClipPath([&] { QPainterPath c; c.addRoundedRect(card, 12, 12); return c; }());
  p.fillPath(swoosh, QColor(255, 255, 255, 30));
  p.restore();
  drawWords(p, f, QRectF(card.left() + 16, card.top() + 12, 200, 30), QStringLiteral("KAVLO  K卡"), 20, pal::kGold,
            Qt::AlignLeft | Qt::AlignVCenter, true);
  fillRoundRect(p, QRectF(card.left() + 16, card.top() + 56, 38, 28), 5, QColor(0xE9, 0xC4, 0x6A));
  drawWords(p, f, QRectF(card.left() + 16, card.bottom() - 44, 230, 30), QStringLiteral("8888 6666 2014 0601"), 19,
            pal::kWhite, Qt::AlignLeft | Qt::AlignVCenter, true);
  // The card's privileges.
  const char16_t codes[] = {glyph::kGift, glyph::kWrench, glyph::kDatabase};
  const QString words[] = {QStringLiteral("生日礼遇"), QStringLiteral("保养优惠"), QStringLiteral("积分加倍")};
  for (int i = 0; i < 3; ++i) {
    const double y = card.bottom() + 22 + i * 56;
    p.fillRect(QRectF(x, y, kScreen.width(), 50), pal::kWhite);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kGold);
    p.drawEllipse(QRectF(x + 14, y + 9, 32, 32));
    drawGlyph(p, f, QRectF(x + 14, y + 9, 32, 32), codes[i], pal::kWhite, 16);
    drawWords(p, f, QRectF(x + 56, y, 180, 50), words[i], 16, pal::kDarkText, Qt::AlignLeft | Qt::AlignVCenter, true);
  }
}

void paintBadge(QPainter& p, const Fonts& f, const Page& page) {
  // The feature's pictogram on a white disc that overlaps the phone's corner.
  const QRectF disc(392, 150, 120, 120);
  // A radius of 60, half the disc's side, makes the shadow round as well.
  dropShadow(p, disc, 60, 10, 60);
  p.setPen(Qt::NoPen);
  p.setBrush(pal::kWhite);
  p.drawEllipse(disc);
  drawGlyph(p, f, disc, page.code, page.bottom, 58);
}

// Each box is as wide as the page, so centring the words centres them on it. The lines end at y
// 950, which leaves room for the dots at 972 on the last page.
void paintTexts(QPainter& p, const Fonts& f, const Page& page) {
  drawWords(p, f, QRectF(0, 90, kW, 50), QStringLiteral("K A V L O"), 26, QColor(255, 255, 255, 170), Qt::AlignCenter, true);
  drawWords(p, f, QRectF(0, 790, kW, 70), page.title, 50, pal::kWhite, Qt::AlignCenter, true);
  drawWords(p, f, QRectF(0, 868, kW, 40), page.line1, 28, QColor(255, 255, 255, 215), Qt::AlignCenter);
  drawWords(p, f, QRectF(0, 910, kW, 40), page.line2, 28, QColor(255, 255, 255, 215), Qt::AlignCenter);
}

void paintDots(QPainter& p, int page, double y) {
  for (int i = 0; i < kPages; ++i) {
    const bool current = i == page - 1;
    const double w = current ? 34 : 12;
    // The row is 4 * 22 + 34 = 122 wide and centred, so it starts at 320 - 61 = 259. Dots after
    // the current one shift by 22, the extra width of the long dot. On page 2 the dots start at
    // 259, 281, 325, 347 and 369, and the last ends at 381.
    const double x = kW / 2 - (4 * 22 + 34) / 2.0 + i * 22 + (i > page - 1 ? 22 : 0);
    fillRoundRect(p, QRectF(x, y, w, 12), 6, QColor(255, 255, 255, current ? 240 : 110));
  }
}

// The corner radius of 43 is half the height, which makes the ends semicircles.
void paintEntryButton(QPainter& p, const Fonts& f) {
  // Inside the guide's entry area: 500 x 250 centred on the bottom edge.
  const QRectF button(170, 1010, 300, 86);
  dropShadow(p, button, 43, 10, 70);
  fillRoundRect(p, button, 43, pal::kWhite);
  drawWords(p, f, button, QStringLiteral("立即体验"), 34, QColor(0x1A, 0x2E, 0x50), Qt::AlignCenter, true);
}

}  // namespace

QImage drawGuidePage(int page, int width, int height, const Fonts& fonts) {
  // A new QImage holds undefined pixels and this format has no transparency; paintBackground fills
  // the whole canvas and so must come first.
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  prepare(p);
  // The axes scale separately: 320 x 568 halves both, while a size of other proportions stretches
  // the drawing.
  p.scale(width / kW, height / kH);
  const Page& look = pageOf(page);
  paintBackground(p, look);
  paintPhone(p);
  p.save();
  // Set after the scale, so the rectangle is in canvas units like the sketches it bounds.
  p.setClipRect(kScreen);
  switch (page) {
    case 1: paintNews(p, fonts); break;
    case 2: paintCommunity(p, fonts); break;
    case 3: paintMall(p, fonts); break;
    case 4: paintMyCar(p, fonts); break;
    default: paintCard(p, fonts); break;
  }
  p.restore();
  paintBadge(p, fonts, look);
  paintTexts(p, fonts, look);
  // On the last page the dots move up from 1040 to 972, since the button covers y 1010 to 1096.
  if (page == kPages) {
    paintDots(p, page, 972);
    paintEntryButton(p, fonts);
  } else {
    paintDots(p, page, 1040);
  }
  p.end();
  return image;
}

}  // namespace assetbuilder
