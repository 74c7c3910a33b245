/*
 * Paints a set of app icons into separate in-memory images and returns them as one list of named
 * sprites. drawMainIconSprites is the entry point: most pictures come straight from the icon kit,
 * given a glyph, a colour and a fill share, while local helpers build the ones that need shapes of
 * their own. Those helpers share one order of work: a blank transparent picture, a painter on it,
 * prepare(), then layers from back to front. The pictures have no state in common beyond the font
 * families and constants, so one can be redrawn without touching the others.
 */
#include <QPainterPath>

#include "IconKit.h"
#include "Palette.h"
#include "Recipes.h"

namespace assetbuilder {
namespace {

namespace pal = palette;
using namespace iconkit;

constexpr int kHeaderIcon = 40;    // pictograms of header buttons
constexpr int kFeatureIcon = 72;   // the application tab's twelve buttons
constexpr int kEntryIcon = 52;     // entries of the my tab
constexpr int kHubIcon = 64;       // the my-car page's four entries
constexpr int kCostIcon = 64;      // cost categories, drawn white on their coloured tiles
constexpr int kEmoticon = 40;

const QColor kToolGrey(0x86, 0x8C, 0x94);

// A tab of the news home: the pictogram in blue, the title in dark grey.
QImage newsTabMark(const Fonts& f, char16_t code, const QString& title) {
  // The glyph gets a 44-pixel square at the left and the title starts at x = 50, leaving a gap of
  // 6 pixels; 50 + 130 ends exactly at the picture's width of 180. Widen the picture and the
  // title's box together if a title needs more room.
  QImage img = blankPicture(180, 44);
  QPainter p(&img);
  prepare(p);
  drawGlyph(p, f, QRectF(0, 0, 44, 44), code, pal::kBlue, 30);
  drawWords(p, f, QRectF(50, 0, 130, 44), title, 28, QColor(0x44, 0x44, 0x44), Qt::AlignLeft | Qt::AlignVCenter, true);
  return img;
}

// The K and the name use default-constructed fonts, so their family is the application's default
// and not f.text. Only the Chinese line goes through drawWords and follows f.text.
QImage logo(const Fonts& f) {
  QImage img = blankPicture(280, 110);
  QPainter p(&img);
  prepare(p);
  // The emblem: a ring with the K of the maker, then the name in spaced capitals.
  const QRectF ring(6, 8, 94, 94);
  // An outline straddles its path, so the 5-pixel pen reaches 2.5 pixels outwards. The inset of 3
  // keeps it within `ring`, which stays unchanged as the box that centres the K.
  p.setPen(QPen(pal::kWhite, 5));
  p.setBrush(QColor(255, 255, 255, 40));
  p.drawEllipse(ring.adjusted(3, 3, -3, -3));
  QFont k;
  k.setPixelSize(58);
  k.setBold(true);
  p.setFont(k);
  p.setPen(pal::kWhite);
  p.drawText(ring, Qt::AlignCenter, QStringLiteral("K"));
  QFont name;
  name.setPixelSize(46);
  name.setBold(true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  p.setFont(name);
  // Both text boxes end at the picture's right edge: 114 + 166 and 116 + 164 are 280. The letter
  // spacing adds to the name's width, so a larger font or spacing needs a wider picture too.
  p.drawText(QRectF(114, 10, 166, 58), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KAVLO"));
  drawWords(p, f, QRectF(116, 66, 164, 32), QStringLiteral("车主俱乐部"), 26, QColor(255, 255, 255, 220),
            Qt::AlignLeft | Qt::AlignVCenter);
  return img;
}

QImage coinBox(const Fonts& f) {
  QImage img = blankPicture(110, 80);
  QPainter p(&img);
  prepare(p);
  // A small stack of gold coins with the K of the club's points.
  for (int i = 3; i >= 0; --i) {
    // Each step of i lifts a coin by 8 pixels: the tops lie at y = 16, 24, 32 and 40 for i = 3, 2,
    // 1 and 0. The lowest coin ends at y = 70, inside the height of 80.
    const QRectF c(8, 40 - i * 8, 62, 30);
    p.setPen(QPen(QColor(0xC7, 0x86, 0x0A), 1.5));
    p.setBrush(verticalGradient(c, QColor(0xFF, 0xD5, 0x5A), pal::kGold));
    p.drawEllipse(c);
  }
  // Drawn after the stack so that it covers the stack's right part. With half of its 2-pixel pen
  // it spans x 39 to 103 and y 13 to 77, which still fits 110 by 80.
  const QRectF front(40, 14, 62, 62);
  p.setPen(QPen(QColor(0xC7, 0x86, 0x0A), 2));
  p.setBrush(verticalGradient(front, QColor(0xFF, 0xDD, 0x6E), QColor(0xE9, 0x9E, 0x0E)));
  p.drawEllipse(front);
  p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(front.adjusted(6, 6, -6, -6));
  drawWords(p, f, front, QStringLiteral("K"), 34, pal::kWhite, Qt::AlignCenter, true);
  return img;
}

QImage shutter(const Fonts& f) {
  QImage img = blankPicture(120, 120);
  QPainter p(&img);
  prepare(p);
  // The ring's path runs from 5 to 115 and half the pen adds 3 pixels on each side, so the paint
  // covers 2 to 118 of the 120 pixels. A thicker pen needs a smaller ellipse, or the edge gets cut
  // off.
  p.setPen(QPen(pal::kWhite, 6));
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QRectF(5, 5, 110, 110));
  // The 6-pixel white pen is still set here. Left on, it would grow the inner disc by 3 pixels all
  // round and narrow the dark gap to the ring.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(QRectF(18, 18, 84, 84));
  drawGlyph(p, f, QRectF(18, 18, 84, 84), glyph::kCamera, pal::kBlue, 40);
  return img;
}

QImage playButton(const Fonts& f) {
  QImage img = blankPicture(100, 100);
  QPainter p(&img);
  prepare(p);
  p.setPen(QPen(QColor(255, 255, 255, 230), 4));
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(QRectF(4, 4, 92, 92));
  // The box sits 4 pixels to the right of the ring's, which puts the glyph's centre at x = 54
  // instead of 50. drawGlyph centres the bounding box of the ink, and a triangle centred that way
  // looks too far left in a circle.
  drawGlyph(p, f, QRectF(8, 4, 92, 92), glyph::kPlay, pal::kWhite, 40);
  return img;
}

// The two states are built to look equally large. The filled disc is 34 pixels wide without a pen;
// the empty one is 32 plus a 2.4-pixel outline, or 34.4 in all. Change both branches together.
QImage defaultMark(bool on) {
  QImage img = blankPicture(40, 40);
  QPainter p(&img);
  prepare(p);
  if (on) {
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kBlue);
    p.drawEllipse(QRectF(3, 3, 34, 34));
    p.setPen(QPen(pal::kWhite, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(12, 20.5);
    tick.lineTo(18, 26.5);
    tick.lineTo(28.5, 14.5);
    // drawPath also fills the open path with the current brush, as if its ends were joined. That
    // brush is still the disc's blue, so the fill can't be seen; setting another brush before this
    // call would show a wedge inside the tick.
    p.drawPath(tick);
  } else {
    p.setPen(QPen(QColor(0xC4, 0xC8, 0xCE), 2.4));
    p.setBrush(pal::kWhite);
    p.drawEllipse(QRectF(4, 4, 32, 32));
  }
  return img;
}

QImage okMark() {
  QImage img = blankPicture(64, 64);
  QPainter p(&img);
  prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(verticalGradient(QRectF(0, 0, 64, 64), QColor(0x5C, 0xC0, 0x4E), pal::kGreen));
  p.drawEllipse(QRectF(2, 2, 60, 60));
  p.setPen(QPen(pal::kWhite, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  tick.moveTo(18, 33);
  tick.lineTo(28, 43);
  tick.lineTo(46, 23);
  // The gradient brush is still set and fills the tick's bend as well. Its colours are tied to
  // picture coordinates, not to the shape drawn, so the fill matches the disc beneath it.
  p.drawPath(tick);
  return img;
}

QImage parkMark(const Fonts& f) {
  QImage img = blankPicture(kCostIcon, kCostIcon);
  QPainter p(&img);
  prepare(p);
  // The stroke lies inside the given rectangle: with width 4 the path runs from (14, 12) to (50,
  // 52), and the outer edge comes back to (12, 10) and (52, 54).
  strokeRoundRect(p, QRectF(12, 10, 40, 44), 8, pal::kWhite, 4);
  // This box is centred at y = 31, one pixel above the frame's centre at 32, so the letter is laid
  // out slightly higher than the frame.
  drawWords(p, f, QRectF(12, 8, 40, 46), QStringLiteral("P"), 34, pal::kWhite, Qt::AlignCenter, true);
  return img;
}

}  // namespace

std::vector<Sprite> drawMainIconSprites(const Fonts& f) {
  std::vector<Sprite> s;
  // `add` takes the image by value and moves it into the list, so a temporary picture isn't
  // copied. Neither lambda checks names: using one twice would append two sprites with the same
  // name.
  auto add = [&](const QString& name, QImage image) { s.push_back({name, std::move(image)}); };
  auto addL = [&](const char* name, QImage image) { add(QString::fromLatin1(name), std::move(image)); };

  // The sprite names are the bare numbers "1" to "20", the same range that emoticon() accepts.
  for (int n = 1; n <= 20; ++n) add(QString::number(n), emoticon(n, kEmoticon));

  // Pictograms of header buttons, white on the blue header.
  for (auto [name, code] : std::initializer_list<std::pair<const char*, char16_t>>{
           {"back_on", glyph::kChevronLeft}, {"set_on", glyph::kCog}, {"closeIcon", glyph::kTimes},
           {"addIcon", glyph::kPlus}, {"shopIcon", glyph::kShoppingBag}, {"collectIcon", glyph::kHeartO},
           {"head3Icon", glyph::kHome}})
    addL(name, glyphIcon(f, kHeaderIcon, kHeaderIcon, code, pal::kWhite, code == glyph::kChevronLeft ? 0.62 : 0.68));

  // Marks at the left of the tab headers.
  addL("newstopIcon", headerMark(f, 240, 50, glyph::kNewspaper, QStringLiteral("Kavlo资讯")));
  addL("activityTitle", headerMark(f, 240, 50, glyph::kComments, QStringLiteral("车友互动")));
  addL("hotAppIcon", headerMark(f, 240, 50, glyph::kThLarge, QStringLiteral("应用中心")));
  addL("logoIcon", logo(f));

  // The bottom bar's four tabs carry their word in the picture.
  const QColor barInk(0xF2, 0xF6, 0xFA);
  // The four tabs share one canvas, ink and pair of sizes (34 for the glyph, 22 for the caption),
  // so they line up side by side. Change these values in all four calls.
  addL("btm-zixun", captionedGlyph(f, 120, 80, glyph::kNewspaper, QStringLiteral("资讯"), barInk, 34, 22));
  addL("btm-hudong", captionedGlyph(f, 120, 80, glyph::kComments, QStringLiteral("互动"), barInk, 34, 22));
  addL("btm-yingyong", captionedGlyph(f, 120, 80, glyph::kThLarge, QStringLiteral("应用"), barInk, 34, 22));
  addL("btm-wode", captionedGlyph(f, 120, 80, glyph::kUser, QStringLiteral("我的"), barInk, 34, 22));

  // The news home's three tabs.
  addL("homeNews", newsTabMark(f, glyph::kNewspaper, QStringLiteral("官方新闻")));
  addL("videoNews", newsTabMark(f, glyph::kPlayCircle, QStringLiteral("视频新闻")));
  addL("markethuodong", newsTabMark(f, glyph::kFlag, QStringLiteral("市场活动")));

  // The application tab's twelve features.
  for (auto [name, code, colour] : std::initializer_list<std::tuple<const char*, char16_t, QColor>>{
           {"IcarIcon", glyph::kCar, pal::kBlue},            {"kcardIcon", glyph::kCreditCard, pal::kGold},
           {"pandelIcon", glyph::kBullhorn, pal::kCoral},    {"shoperIcon", glyph::kBuilding, pal::kSky},
           {"seviceIcon", glyph::kWrench, pal::kTeal},       {"repierIcon", glyph::kCalendar, pal::kLeaf},
           {"beijianIcon", glyph::kCogs, pal::kSlate},       {"brokenIcon", glyph::kWarning, pal::kRedLight},
           {"ablityIcon", glyph::kGraduation, pal::kPurple}, {"dashboardIcon", glyph::kTachometer, pal::kBlueDark},
           {"photoIcon", glyph::kPicture, pal::kPink},       {"hotLineIcon", glyph::kPhone, pal::kGreen}})
    addL(name, tileIcon(f, kFeatureIcon, code, colour));

  // Entries of the my tab.
  for (auto [name, code, colour] : std::initializer_list<std::tuple<const char*, char16_t, QColor>>{
           {"kCoinIcon", glyph::kDatabase, pal::kGold},      {"nomalinfoIcon", glyph::kIdCard, pal::kSky},
           {"mytipIcon", glyph::kFileText, pal::kTeal},      {"mygroupIcon", glyph::kUsers, pal::kPurple},
           {"shoucangIcon", glyph::kStar, pal::kOrange},     {"myfriendIcon", glyph::kUserPlus, pal::kLeaf},
           {"catIcon", glyph::kCart, pal::kCoral},           {"historyCatIcon", glyph::kHistory, pal::kSlate},
           {"addssIcon", glyph::kMapMarker, pal::kRedLight}, {"passwordIcon", glyph::kLock, pal::kBlue},
           {"aboutAppIcon", glyph::kInfoCircle, pal::kSky},  {"pingfen2Icon", glyph::kThumbsUp, pal::kOrange},
           {"deleIcon", glyph::kTrash, pal::kSlate}})
    addL(name, tileIcon(f, kEntryIcon, code, colour));

  // The my-car page's four entries.
  addL("carpotIcon", tileIcon(f, kHubIcon, glyph::kCar, pal::kBlue));
  addL("tallyIcon", tileIcon(f, kHubIcon, glyph::kPencil, pal::kOrange));
  addL("accountIcon", tileIcon(f, kHubIcon, glyph::kList, pal::kTeal));
  addL("maintainSearchIcon", tileIcon(f, kHubIcon, glyph::kWrench, pal::kPurple));

  // The thirteen cost categories, white on the category tiles' colours.
  for (auto [name, code] : std::initializer_list<std::pair<const char*, char16_t>>{
           {"refitIcon", glyph::kMagic},        {"breakCostIcon", glyph::kTicket}, {"buyPayIcon", glyph::kCar},
           {"crossIcon", glyph::kRoad},         {"decorateIcon", glyph::kPaintBrush}, {"incomeIcon", glyph::kMoney},
           {"insuranceIcon", glyph::kShield},   {"maintainIcon", glyph::kWrench},  {"washIcon", glyph::kShower},
           {"oilPayIcon", glyph::kTint},        {"projectCosteIcon", glyph::kCertificate},
           {"upkeepIcon", glyph::kCogs}})
    addL(name, glyphIcon(f, kCostIcon, kCostIcon, code, pal::kWhite, 0.62));
  // The thirteenth category, after the twelve from the loop. It is framed by hand, but on the same
  // kCostIcon canvas and in the same white.
  addL("parkIcon", parkMark(f));

  // Row marks and figures.
  addL("listIcon", [&] {
    // The lambda is called on the spot, which keeps the painter in a scope of its own. The
    // 12-pixel square has a transparent margin of 4 pixels on every side.
    QImage img = blankPicture(20, 20);
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kBlue);
    p.drawRoundedRect(QRectF(4, 4, 12, 12), 3, 3);
    return img;
  }());
  // The last argument is a share of the height, so the drawn size follows from both numbers: 0.86
  // of 32 is about 27.5 pixels here, while 0.7 of 36 gives about 25 for the group icon.
  addL("gpsIcon", glyphIcon(f, 32, 32, glyph::kMapMarker, pal::kBlue, 0.86));
  addL("phoneIcon", glyphIcon(f, 32, 32, glyph::kPhone, pal::kBlue, 0.8));
  addL("head2Icon", glyphIcon(f, 36, 36, glyph::kUsers, pal::kBlue, 0.7));
  addL("talkIcon", glyphIcon(f, 36, 36, glyph::kComments, pal::kBlue, 0.7));
  addL("paimingIcon", glyphIcon(f, 36, 36, glyph::kTrophy, pal::kGold, 0.72));
  addL("repliesIcon", glyphIcon(f, 36, 36, glyph::kDiamond, pal::kSky, 0.66));
  addL("starIcon", glyphIcon(f, 24, 24, glyph::kStar, pal::kGold, 0.86));
  addL("hotIcon", badge(f, 44, 24, QStringLiteral("热"), pal::kRedLight));
  addL("newIcon", badge(f, 44, 24, QStringLiteral("新"), pal::kGreen));
  addL("catsIcon", discIcon(f, 58, glyph::kCart, pal::kRedLight, pal::kWhite, 0.46));
  // Both states of one mark, stored as two sprites whose names differ only in the suffix.
  addL("mainCarIcon-on", defaultMark(true));
  addL("mainCarIcon-off", defaultMark(false));
  addL("okIcon", okMark());
  addL("mykboxIcon", coinBox(f));
  addL("head1Icon", tileIcon(f, 120, glyph::kUsers, QColor(0x8F, 0xB8, 0xDE), 0.5));

  // Tools of the post editor, buttons without a background.
  addL("faceIcon", glyphIcon(f, 48, 48, glyph::kSmile, kToolGrey, 0.7));
  addL("camarsmallIcon", glyphIcon(f, 48, 48, glyph::kCamera, kToolGrey, 0.66));
  addL("photoListIcon", glyphIcon(f, 48, 48, glyph::kPicture, kToolGrey, 0.66));
  addL("addBtnIcon", discIcon(f, 60, glyph::kPlus, pal::kBlue, pal::kWhite, 0.5));
  addL("seachIcon2", glyphIcon(f, 44, 44, glyph::kSearch, pal::kBlue, 0.66));
  // Both carets use the same canvas, colour and fill, so exchanging one for the other keeps the
  // size.
  addL("downArowIcon", glyphIcon(f, 28, 28, glyph::kCaretDown, pal::kBlue, 0.9));
  addL("upArowIcon", glyphIcon(f, 28, 28, glyph::kCaretUp, pal::kBlue, 0.9));
  addL("cameraIcon", shutter(f));
  addL("video", playButton(f));

  // Outside services.
  addL("sinaIcon", discIcon(f, 80, glyph::kWeibo, QColor(0xE6, 0x16, 0x2D), pal::kWhite, 0.52));
  // The same mark as the one above on a smaller disc. The equal fill of 0.52 keeps the
  // proportions: about 41.6 pixels of 80 and 25 of 48.
  addL("weiboIcon", discIcon(f, 48, glyph::kWeibo, QColor(0xE6, 0x16, 0x2D), pal::kWhite, 0.52));
  addL("qqIcon", discIcon(f, 80, glyph::kQq, QColor(0x12, 0xB7, 0xF5), pal::kWhite, 0.5));
  // This mark is a Chinese character and not an icon-font code point, hence discWord instead of
  // discIcon.
  addL("taobaoIcon", discWord(f, 80, QStringLiteral("淘"), QColor(0xFF, 0x50, 0x00), pal::kWhite, 0.48));
  return s;
}

}  // namespace assetbuilder
