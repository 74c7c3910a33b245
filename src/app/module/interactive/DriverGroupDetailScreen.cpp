/*
 * Builds a group's card once and afterwards only changes its contents and positions. initSprite
 * creates the parts and ends in clearCard; clearCard, showCard and showPicture then alter texts or
 * texture and ask for a layout, which draw carries out from the class constants. Text and picture
 * are filled by separate calls, so the card can stand with its placeholder until a texture comes.
 * Before initSprite has run, these calls do nothing to the parts.
 */
#include "app/module/interactive/DriverGroupDetailScreen.h"

#include "app/model/RoleVO.h"
#include "app/model/interactive/DriverGroupViewVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// The stretchable middle of the card's background; the border outside it keeps its thickness when
// draw sizes the card.
constexpr display::Rect kBoxGrid{25, 25, 50, 50};
constexpr display::Color kDarkGrey = display::rgb(0x333333);
constexpr double kIconWidth = 60;

// Returns a copy, so a caller may change the alignment without touching the manager's format; an
// unknown name gives a default format.
display::TextFormat namedFormat(std::string_view name) {
  auto format = FontManager::getInstance().getTextFormatByName(name);
  return format ? *format : display::TextFormat{};
}

std::shared_ptr<controls::Label> makeLabel(const display::TextFormat& format) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(format);
  label->setTouchable(false);
  return label;
}

// `i` must be below 4, the length of kFigureNames. Index 1 with "35" gives the members caption, a
// tab and 35; an empty value leaves the caption and the tab.
std::string figureText(std::size_t i, const std::string& value) {
  return std::string(DriverGroupDetailScreen::kFigureNames[i]) + "\t" + value;
}

}  // namespace

DriverGroupDetailScreen::DriverGroupDetailScreen() : TabTopScreen(false) {}

DriverGroupDetailScreen::~DriverGroupDetailScreen() = default;

void DriverGroupDetailScreen::initSprite() {
  auto& assets = AssetsManager::getInstance();
  card_ = std::make_shared<display::Scale9Image>(assets.getTexture("uiImg", "box2img"), kBoxGrid);
  card_->setTouchable(false);
  // Added first, so that it lies behind the parts added after it.
  addChild(card_);
  picture_ = std::make_shared<display::Image>(assets.getTexture("mainIcon", "head1Icon"));
  picture_->setName("groupPicture");
  picture_->setTouchable(false);
  addChild(picture_);
  nameText_ = makeLabel(FontManager::appFormat(kNameSize, kDarkGrey, true));
  nameText_->setName("groupName");
  addChild(nameText_);
  auto info = namedFormat(FontManager::GRAY_TEXTFORMAT2);
  info.align = display::TextAlign::Left;
  infoText_ = makeLabel(info);
  infoText_->setName("groupInfo");
  // infoHtml delivers markup, which would otherwise be shown as plain characters.
  infoText_->setIsHTML(true);
  infoText_->setWordWrap(true);
  addChild(infoText_);
  joinBtn_ = std::make_shared<controls::Button>();
  joinBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  joinBtn_->setName("joinBtn");
  addChild(joinBtn_);
  // One index runs through lines_, icons_, figures_, kFigureNames and kFigureIcons, so all five
  // must keep the same length, as must the values in showCard.
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    lines_[i] = std::make_shared<display::Image>(assets.getTexture("uiImg", "line2Img"));
    lines_[i]->setTouchable(false);
    addChild(lines_[i]);
    icons_[i] = std::make_shared<display::Image>(assets.getTexture("mainIcon", kFigureIcons[i]));
    icons_[i]->setTouchable(false);
    addChild(icons_[i]);
    figures_[i] = makeLabel(FontManager::appFormat(kFigureSize, kDarkGrey, true));
    addChild(figures_[i]);
  }
  // Stays last, because clearCard writes to the labels and the picture made above.
  clearCard();
}

void DriverGroupDetailScreen::clearCard() {
  // The parts are created together in initSprite, so this one pointer answers for them all.
  if (!nameText_) return;
  nameText_->setText("");
  infoText_->setText("");
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i]->setText(figureText(i, ""));
  // Only the texture changes here; a size forced by showPicture is undone in draw, which
  // recognises the placeholder by this texture.
  picture_->setTexture(AssetsManager::getInstance().getTexture("mainIcon", "head1Icon"));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// A missing moderator or user name gives an empty owner, a missing description an empty ending.
// `dateline` becomes a double before it is multiplied, so 1500000000 gives 1500000000000, which a
// 32-bit integer could not hold.
std::string DriverGroupDetailScreen::infoHtml(const DriverGroupViewVO& card) {
  const std::string owner = card.moderators ? card.moderators->username.value_or("") : std::string();
  // The label reads its text through the safe subset only; the description comes last, so
  // its markup, broken or not, reaches no part of the lines before it.
  return "群主： <b><font color=\"" + std::string(kOwnerColour) + "\">" + display::HtmlText::escape(owner) +
         "</font></b><br>创建于：" + MyDateFormat::getDateStringByDate4(double(card.dateline) * 1000) + "<br>" +
         card.description.value_or("");
}

void DriverGroupDetailScreen::showCard(const DriverGroupViewVO& card) {
  if (!nameText_) return;
  nameText_->setText(card.name.value_or(""));
  infoText_->setText(infoHtml(card));
  // The order must match kFigureNames and kFigureIcons: values[1], the member count, stands beside
  // the members caption.
  const std::array<std::int32_t, 4> values{card.posts, card.membernum, card.ranking, card.commoncredits};
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i]->setText(figureText(i, std::to_string(values[i])));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void DriverGroupDetailScreen::showPicture(const std::shared_ptr<display::Texture>& texture) {
  // Without a texture the present picture stays, which after clearCard is the placeholder.
  if (!picture_ || !texture) return;
  picture_->setTexture(texture);
  // Width and height are forced separately, so the picture fills the 120 by 120 place whatever the
  // proportions of its texture.
  picture_->setWidth(kPictureSize);
  picture_->setHeight(kPictureSize);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void DriverGroupDetailScreen::draw() {
  TabTopScreen::draw();
  if (!card_) return;
  // The inset counts on both sides: a viewport of 640 gives a card of 600.
  const double cardWidth = viewportWidth() - 2 * kCardInset;
  card_->setPosition(kCardInset, kCardInset);
  card_->setWidth(cardWidth);
  card_->setHeight(kCardHeight);

  const double left = kCardInset + kPadding;
  const double top = kCardInset + kPadding;
  // The placeholder icon stands in the middle of the picture's place at its own size.
  const bool placeholder = picture_->texture() == AssetsManager::getInstance().getTexture("mainIcon", "head1Icon");
  if (placeholder && picture_->texture()) {
    // Must precede the reading of width and height, or a size left by showPicture would be
    // centred. An icon 80 wide then stands at 40 + (120 - 80) / 2 = 60.
    picture_->readjustSize();
    picture_->setPosition(left + (kPictureSize - picture_->width()) / 2, top + (kPictureSize - picture_->height()) / 2);
  } else {
    picture_->setPosition(left, top);
  }

  const double textLeft = left + kPictureSize + kPadding;
  // The text ends one padding short of the card's right edge: with a card of 600 it starts at 180
  // and is 20 + 600 - 20 - 180 = 420 wide.
  const double textWidth = kCardInset + cardWidth - kPadding - textLeft;
  nameText_->setPosition(textLeft, top);
  nameText_->setWidth(kNameWidth);
  nameText_->setHeight(kNameHeight);
  infoText_->setPosition(textLeft, top + kNameHeight + 10);
  infoText_->setWidth(textWidth);
  infoText_->setHeight(kInfoHeight);
  joinBtn_->validate();
  // Follows from the heights above: the information text starts at 90 and is 160 high, so the
  // button stands at 260.
  joinBtn_->setPosition(textLeft, infoText_->y() + kInfoHeight + 10);

  for (std::size_t i = 0; i < figures_.size(); ++i) {
    // The row tops are 350, 430, 510 and 590; line, icon and figure of a row all hang on this
    // value.
    const double rowTop = kCardInset + kFiguresTop + double(i) * kFigureGap;
    lines_[i]->setPosition(left, rowTop);
    lines_[i]->setWidth(cardWidth - 2 * kPadding);
    icons_[i]->setPosition(left + (kIconWidth - icons_[i]->width()) / 2, rowTop + (kFigureGap - icons_[i]->height()) / 2);
    // The label has to settle its size first, as its height is used to centre it in the row.
    figures_[i]->validate();
    figures_[i]->setPosition(left + kIconWidth + 10, rowTop + (kFigureGap - figures_[i]->height()) / 2);
  }
}

}  // namespace app
