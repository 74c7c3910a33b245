#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace assetbuilder {

// The two font families a recipe draws with: the app's CJK font for words and
// the icon font for pictograms.
struct Fonts {
  QString text;
  QString icons;
};

// A transparent picture ready to be painted on.
QImage blankPicture(int width, int height);
// A painter with smooth edges and text.
void prepare(QPainter& p);

void fillRoundRect(QPainter& p, const QRectF& r, double radius, const QBrush& fill);
void strokeRoundRect(QPainter& p, const QRectF& r, double radius, const QColor& colour, double width = 1);
QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom);

// An icon-font pictogram centred in `box`, `size` pixels tall.
void drawGlyph(QPainter& p, const Fonts& fonts, const QRectF& box, char16_t code, const QColor& colour,
               double size);
// Words in the app font, laid in `box` by the Qt alignment flags.
void drawWords(QPainter& p, const Fonts& fonts, const QRectF& box, const QString& text, double size,
               const QColor& colour, int flags = Qt::AlignCenter, bool bold = false);

// A soft drop shadow under a rounded card (drawn before the card).
void dropShadow(QPainter& p, const QRectF& card, double radius, int spread, int alpha);

// The icon-font pictograms the recipes use (Font Awesome 4 code points).
namespace glyph {
inline constexpr char16_t kChevronLeft = 0xf053, kChevronRight = 0xf054, kChevronDown = 0xf078;
inline constexpr char16_t kAngleLeft = 0xf104, kAngleRight = 0xf105;
inline constexpr char16_t kCog = 0xf013, kCheck = 0xf00c, kTimes = 0xf00d, kSearch = 0xf002;
inline constexpr char16_t kShare = 0xf1e0, kStar = 0xf005, kStarO = 0xf006, kHeart = 0xf004, kHeartO = 0xf08a;
inline constexpr char16_t kPencil = 0xf040, kCamera = 0xf030, kPicture = 0xf03e, kVideo = 0xf03d;
inline constexpr char16_t kPlay = 0xf04b, kPlayCircle = 0xf144, kNewspaper = 0xf1ea, kComments = 0xf086;
inline constexpr char16_t kComment = 0xf075, kUsers = 0xf0c0, kUser = 0xf007, kUserPlus = 0xf234;
inline constexpr char16_t kCart = 0xf07a, kShoppingBag = 0xf290, kCalendar = 0xf073, kFlag = 0xf024;
inline constexpr char16_t kMapMarker = 0xf041, kPhone = 0xf095, kHome = 0xf015, kCar = 0xf1b9;
inline constexpr char16_t kWrench = 0xf0ad, kCogs = 0xf085, kCreditCard = 0xf09d, kIdCard = 0xf2c3;
inline constexpr char16_t kTrophy = 0xf091, kGift = 0xf06b, kThumbsUp = 0xf164, kFire = 0xf06d;
inline constexpr char16_t kPlus = 0xf067, kMinus = 0xf068, kTrash = 0xf1f8, kLock = 0xf023;
inline constexpr char16_t kMobile = 0xf10b, kInfoCircle = 0xf05a, kRefresh = 0xf021, kQrcode = 0xf029;
inline constexpr char16_t kWeibo = 0xf18a, kQq = 0xf1d6, kTachometer = 0xf0e4, kRoad = 0xf018, kBook = 0xf02d;
inline constexpr char16_t kFileText = 0xf0f6, kList = 0xf03a, kThLarge = 0xf009, kCaretDown = 0xf0d7;
inline constexpr char16_t kCaretUp = 0xf0d8, kHistory = 0xf1da, kMoney = 0xf0d6, kYen = 0xf157;
inline constexpr char16_t kTint = 0xf043, kShield = 0xf132, kPaintBrush = 0xf1fc, kMagic = 0xf0d0;
inline constexpr char16_t kBullhorn = 0xf0a1, kTicket = 0xf145, kTag = 0xf02b, kSmile = 0xf118;
inline constexpr char16_t kBuilding = 0xf1ad, kMapO = 0xf278, kWarning = 0xf071, kGraduation = 0xf19d;
inline constexpr char16_t kCertificate = 0xf0a3, kDiamond = 0xf219, kBell = 0xf0f3, kEnvelope = 0xf0e0;
inline constexpr char16_t kGlobe = 0xf0ac, kCube = 0xf1b2, kShower = 0xf2cc, kTasks = 0xf0ae;
inline constexpr char16_t kClock = 0xf017, kCircle = 0xf111, kCircleO = 0xf10c, kCheckCircle = 0xf058;
inline constexpr char16_t kDatabase = 0xf1c0, kArchive = 0xf187, kLocation = 0xf124, kBus = 0xf207;
inline constexpr char16_t kBars = 0xf0c9, kImage = 0xf03e, kRss = 0xf09e, kTh = 0xf00a;
}  // namespace glyph

}  // namespace assetbuilder
