/*
 * Draws one thread row from labels and pictures that are made once and refilled for each thread.
 * initialize makes the children, commitData writes the thread's values into them, and
 * placeChildren lays them out, both after new data and on each draw. The layout builds on earlier
 * results: the badge's width sets the left edge of the subject, and the digest mark's visibility
 * sets that of the date.
 */
#include "app/module/interactive/NoteListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr display::Color kGrey = display::rgb(0x949494);
constexpr display::Color kDark = display::rgb(0x333333);
constexpr double kBadgeSize = 60;  // without the packaged picture

std::shared_ptr<controls::Label> makeLabel(const display::TextFormat& format) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(format);
  label->setTouchable(false);
  return label;
}

// Without the packaged texture a solid 60 by 60 square in the fallback colour is used, so the
// layout still has a width and height to work with.
std::shared_ptr<display::Image> picture(std::string_view name, display::Color fallback) {
  auto texture = AssetsManager::getInstance().getTexture("uiImg", name);
  if (!texture) texture = display::Texture::solid(kBadgeSize, kBadgeSize, fallback);
  auto image = std::make_shared<display::Image>(texture);
  image->setTouchable(false);
  return image;
}

}  // namespace

// The viewport's width is read once, here; the row keeps it for its whole life.
NoteListItemRenderer::NoteListItemRenderer() : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

NoteListItemRenderer::~NoteListItemRenderer() = default;

std::shared_ptr<CommunityThemeThreadVO> NoteListItemRenderer::thread() const {
  return data().as<CommunityThemeThreadVO>();
}

void NoteListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  badge_ = picture("repidBgimg", display::rgb(0x3C78C8));
  addChild(badge_);
  repliesLabel_ = makeLabel(FontManager::appFormat(kSmallSize, display::rgb(0xFFFFFF), false, display::TextAlign::Center));
  addChild(repliesLabel_);
  subjectLabel_ = makeLabel(FontManager::appFormat(kSubjectSize, kDark, true));
  subjectLabel_->setIsHTML(true);
  subjectLabel_->setWordWrap(true);
  addChild(subjectLabel_);
  digestMark_ = picture("jingIcon", display::rgb(0xE04A3A));
  addChild(digestMark_);
  dateLabel_ = makeLabel(FontManager::appFormat(kSmallSize, kGrey, false));
  addChild(dateLabel_);
  authorLabel_ = makeLabel(FontManager::appFormat(kSmallSize, kGrey, false, display::TextAlign::Right));
  addChild(authorLabel_);
}

void NoteListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // The labels come from initialize; until it has run there is nothing to fill.
  if (!subjectLabel_) return;
  // Every field is set again: a reused row shows exactly its new thread.
  auto vo = thread();
  repliesLabel_->setText(vo ? std::to_string(vo->replies) : std::string());
  // The same left edge and width as in placeChildren, and the two must stay equal, since the
  // subject is fitted to this width and shown in that one. A badge 60 wide gives 20 + 60 + 16 = 96
  // and a width of rowWidth_ - 116.
  const double subjectLeft = kLeft + badge_->width() + kGap;
  showSafeSubject(*subjectLabel_, vo ? vo->subject.value_or("") : std::string(),
                  rowWidth_ - kRightMargin - subjectLeft, kSubjectMaxHeight);
  dateLabel_->setText(vo ? vo->date.value_or("") : std::string());
  authorLabel_->setText(vo ? vo->author.value_or("") : std::string());
  // Set before placeChildren, which reads the visibility to place the date.
  digestMark_->setVisible(vo && vo->digest == 1);
  placeChildren();
}

void NoteListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  placeChildren();
}

void NoteListItemRenderer::placeChildren() {
  if (!badge_) return;
  badge_->setX(kLeft);
  // Centred in the row: a badge 60 high sits at (140 - 60) / 2 = 40.
  badge_->setY((kRowHeight - badge_->height()) / 2);
  repliesLabel_->setWidth(badge_->width());
  // Measures the new text, because the centring below needs its current height.
  repliesLabel_->validate();
  repliesLabel_->setX(kLeft);
  repliesLabel_->setY(badge_->y() + (badge_->height() - repliesLabel_->height()) / 2);

  const double textLeft = kLeft + badge_->width() + kGap;
  const double textWidth = rowWidth_ - kRightMargin - textLeft;
  subjectLabel_->setX(textLeft);
  subjectLabel_->setY(kSubjectTop);
  subjectLabel_->setWidth(textWidth);

  double dateLeft = textLeft;
  // The date moves right past the mark and a gap of 8: with badge and mark both 60 wide it starts
  // at 96 + 60 + 8 = 164 instead of 96.
  if (digestMark_->visible()) {
    digestMark_->setX(textLeft);
    dateLabel_->validate();
    digestMark_->setY(kDateTop + (dateLabel_->height() - digestMark_->height()) / 2);
    dateLeft += digestMark_->width() + 8;
  }
  dateLabel_->setX(dateLeft);
  dateLabel_->setY(kDateTop);
  // The name ends at the right margin, so its width must be measured before its left edge can be
  // derived.
  authorLabel_->validate();
  authorLabel_->setX(rowWidth_ - kRightMargin - authorLabel_->width());
  authorLabel_->setY(kDateTop);
}

}  // namespace app
