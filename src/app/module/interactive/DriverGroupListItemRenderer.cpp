/*
 * Builds and fills one list row for a group. The constructor fixes the row's size, initialize
 * makes the picture, labels and icon, commitData writes the current record into them, and draw
 * lays them out again. Both commitData and draw end in placeChildren, so a changed record and a
 * redraw lead to the same layout. The children exist from initialize on, and the later steps check
 * for that before touching them.
 */
#include "app/module/interactive/DriverGroupListItemRenderer.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/MyLabel.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// A name without a registered format yields a default TextFormat, so callers need no null check.
display::TextFormat namedFormat(std::string_view name) {
  auto format = FontManager::getInstance().getTextFormatByName(name);
  return format ? *format : display::TextFormat{};
}

template <class L>
std::shared_ptr<L> makeLabel(const display::TextFormat& format) {
  auto label = std::make_shared<L>();
  label->setTextFormat(format);
  label->setTouchable(false);
  return label;
}

}  // namespace

DriverGroupListItemRenderer::DriverGroupListItemRenderer()
    : LoadImgDefaultListItemRenderer(AssetsManager::getInstance().getTexture("uiImg", "loadingbglist"), kPictureWidth,
                                     kPictureHeight),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  // rowWidth_ is already set here, since member initialisers run before the body. It is read once,
  // so a row keeps the viewport width it was made with.
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

DriverGroupListItemRenderer::~DriverGroupListItemRenderer() = default;

std::shared_ptr<DriverGroupVO> DriverGroupListItemRenderer::group() const { return data().as<DriverGroupVO>(); }

std::string DriverGroupListItemRenderer::loadUrl() const {
  auto vo = group();
  return vo ? vo->icon.value_or("") : std::string();
}

void DriverGroupListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  nameLabel_ = makeLabel<MyLabel>(namedFormat(FontManager::BLACK_TEXTFORMAT));
  addChild(nameLabel_);
  descriptionLabel_ = makeLabel<controls::Label>(namedFormat(FontManager::GRAY_TEXTFORMAT2));
  descriptionLabel_->setIsHTML(true);
  descriptionLabel_->setWordWrap(true);
  addChild(descriptionLabel_);
  memberIcon_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "head1Icon"));
  memberIcon_->setTouchable(false);
  addChild(memberIcon_);
  memberLabel_ = makeLabel<controls::Label>(namedFormat(FontManager::GRAY_TEXTFORMAT2));
  addChild(memberLabel_);
}

void DriverGroupListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!nameLabel_) return;
  // A reused row shows exactly its own group, or nothing while it waits unused.
  auto vo = group();
  nameLabel_->setText(vo ? vo->name.value_or("") : std::string());
  // In a 480 wide row this is 480 - 20 - 206 = 254, the same width placeChildren gives the label;
  // the two must stay equal for the cut text to fit.
  const double textWidth = rowWidth_ - kRightMargin - kTextLeft;
  showSafeSubject(*descriptionLabel_, vo ? vo->description.value_or("") : std::string(), textWidth,
                  kRowHeight - kDescriptionTop - kBottomMargin);
  memberLabel_->setText(vo ? std::to_string(vo->membernum) : std::string());
  memberIcon_->setVisible(vo != nullptr);
  addImg();
  // The new count may be wider or narrower than the last, which moves both the count and its icon.
  placeChildren();
}

void DriverGroupListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void DriverGroupListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  _img->setX(kPictureLeft);
  _img->setY((kRowHeight - kPictureHeight) / 2);

  nameLabel_->setX(kTextLeft);
  nameLabel_->setY(kNameTop);
  // Stops short of the count: 480 - 20 - 110 - 206 = 144 in a 480 wide row.
  nameLabel_->setWidth(rowWidth_ - kRightMargin - kCountWidth - kTextLeft);
  descriptionLabel_->setX(kTextLeft);
  descriptionLabel_->setY(kDescriptionTop);
  descriptionLabel_->setWidth(rowWidth_ - kRightMargin - kTextLeft);

  // The count ends at the right margin, the icon just before it.
  memberLabel_->validate();
  // Needs the width just measured by validate(): a count 30 wide in a 480 wide row starts at 430,
  // its icon at 430 - 6 - 28 = 396.
  memberLabel_->setX(rowWidth_ - kRightMargin - memberLabel_->width());
  memberLabel_->setY(kNameTop);
  memberIcon_->setWidth(kIconSize);
  memberIcon_->setHeight(kIconSize);
  memberIcon_->setX(memberLabel_->x() - kIconGap - kIconSize);
  // Centres the icon on the count; a label lower than the icon would give a negative offset, so
  // that case stays at kNameTop.
  memberIcon_->setY(kNameTop + std::max(0.0, (memberLabel_->height() - kIconSize) / 2));
}

}  // namespace app
