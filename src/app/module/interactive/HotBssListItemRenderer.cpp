/*
 * Builds and fills one row for a forum post: picture, tags, subject, author, reply count and
 * tname. The constructor fixes the row's size, initialize makes the children, commitData copies
 * the record into them and starts the picture through addImg, and draw lays them out again. The
 * texts form a left column starting at kTextLeft and a right column that ends at the right margin.
 * commitData and draw share placeChildren, which waits until the picture object exists.
 */
#include "app/module/interactive/HotBssListItemRenderer.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/expand/MyLabel.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr display::Color kGrey = display::rgb(0x949494);

// Returns a copy, or a default TextFormat when the name has no registered format, so callers never
// handle a missing one.
display::TextFormat namedFormat(std::string_view name) {
  auto format = FontManager::getInstance().getTextFormatByName(name);
  return format ? *format : display::TextFormat{};
}

// Used for both label classes in this row. The labels take no touches, so a tap is left to the row
// itself.
template <class L>
std::shared_ptr<L> makeLabel(const display::TextFormat& format) {
  auto label = std::make_shared<L>();
  label->setTextFormat(format);
  label->setTouchable(false);
  return label;
}

}  // namespace

HotBssListItemRenderer::HotBssListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  // rowWidth_ is set by its initialiser before this call uses it, and later viewport changes don't
  // alter it.
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

HotBssListItemRenderer::~HotBssListItemRenderer() = default;

std::shared_ptr<CommunityHotthreadVO> HotBssListItemRenderer::post() const {
  return data().as<CommunityHotthreadVO>();
}

std::string HotBssListItemRenderer::loadUrl() const {
  // The row only names the picture; the picture loader decides which names it fetches.
  auto vo = post();
  // A row without a post and a post without a picture both give the empty text.
  return vo ? vo->pic.value_or("") : std::string();
}

void HotBssListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  tagsLabel_ = makeLabel<MyLabel>(FontManager::appFormat(kFontSize, kGrey, true));
  addChild(tagsLabel_);
  subjectLabel_ = makeLabel<controls::Label>(namedFormat(FontManager::BLACK_TEXTFORMAT));
  // The subject may carry markup, so the label reads HTML; showSafeSubject is the one path by
  // which this row gives it text.
  subjectLabel_->setIsHTML(true);
  subjectLabel_->setWordWrap(true);
  addChild(subjectLabel_);
  authorLabel_ = makeLabel<MyLabel>(namedFormat(FontManager::GRAY_TEXTFORMAT2));
  addChild(authorLabel_);
  repliesLabel_ = makeLabel<controls::Label>(FontManager::appFormat(kFontSize, kGrey, false, display::TextAlign::Right));
  addChild(repliesLabel_);
  tnameLabel_ = makeLabel<MyLabel>(namedFormat(FontManager::BLU_LIST_TITLE_TEXTFORMAT));
  addChild(tnameLabel_);
}

void HotBssListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // All the labels are made together in initialize, so testing this one stands for the others.
  if (!subjectLabel_) return;
  // A row waiting unused, or reused for another post, shows exactly its own record.
  auto vo = post();
  tagsLabel_->setText(vo ? vo->tags.value_or("") : std::string());
  showSubject(vo ? vo->subject.value_or("") : std::string());
  authorLabel_->setText(vo ? vo->author.value_or("") : std::string());
  // The suffix belongs to the count, so an unused row shows neither; a post with 0 replies still
  // shows "0" and the suffix.
  repliesLabel_->setText(vo ? std::to_string(vo->replies) + kRepliesSuffix : std::string());
  tnameLabel_->setText(vo ? vo->tname.value_or("") : std::string());
  addImg();
  // Needed after the texts change, because the reply count is placed by its measured width.
  placeChildren();
}

void HotBssListItemRenderer::showSubject(const std::string& subject) {
  // Cut with "..." where it would run into the author line.
  showSafeSubject(*subjectLabel_, subject, kSubjectWidth, kSubjectRoomHeight);
}

void HotBssListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void HotBssListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  _img->setX(kPictureLeft);
  _img->setY((kRowHeight - kPictureHeight) / 2);

  // What is left for the tags and the author once the right column and its margin are taken off,
  // so neither runs under the reply count's column.
  const double leftColumnWidth = rowWidth_ - kRightMargin - kRightColumnWidth - kTextLeft;
  tagsLabel_->setX(kTextLeft);
  tagsLabel_->setY(kTagsTop);
  tagsLabel_->setWidth(leftColumnWidth);
  subjectLabel_->setX(kTextLeft);
  subjectLabel_->setY(kSubjectTop);
  // The same fixed width that showSubject cuts the text for; it doesn't follow rowWidth_. Changing
  // one without the other would make the wrapped lines differ from those measured.
  subjectLabel_->setWidth(kSubjectWidth);
  authorLabel_->setX(kTextLeft);
  authorLabel_->setY(kAuthorTop);
  authorLabel_->setWidth(leftColumnWidth);

  // Both right-hand texts end at the right margin.
  repliesLabel_->validate();
  // This label has no width set here, so it is as wide as its text and its left edge moves: a
  // longer count starts further left. validate() comes first because width() would otherwise still
  // describe the previous text.
  repliesLabel_->setX(rowWidth_ - kRightMargin - repliesLabel_->width());
  repliesLabel_->setY(kTagsTop);
  // Unlike the reply count, this label gets the whole column as its width, which limits a long
  // text to the column. The position is then taken from the validated width.
  tnameLabel_->setWidth(kRightColumnWidth);
  tnameLabel_->validate();
  tnameLabel_->setX(rowWidth_ - kRightMargin - tnameLabel_->width());
  tnameLabel_->setY(kAuthorTop);
}

}  // namespace app
