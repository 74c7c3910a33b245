/*
 * Fills one category row from two children, an icon and a name, made once in initialize() and
 * reused for whatever data the row gets. commitData() sets the name, starts the picture through
 * addImg() and then places both children, while draw() places them again. The row width is taken
 * from the viewport at construction, and both the row's size and the name's width rest on it.
 */
#include "app/module/interactive/HotClassListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/expand/MyLabel.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/themes/FontManager.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

namespace {
constexpr double kFontSize = 28;
constexpr display::Color kGrey = display::rgb(0x949494);
}  // namespace

HotClassListItemRenderer::HotClassListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kIconSize, kIconSize),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

HotClassListItemRenderer::~HotClassListItemRenderer() = default;

std::shared_ptr<HotCartVO> HotClassListItemRenderer::category() const { return data().as<HotCartVO>(); }

std::string HotClassListItemRenderer::loadUrl() const {
  // The row only names the icon; the picture loader decides which names it fetches.
  auto vo = category();
  return vo ? vo->img.value_or("") : std::string();
}

void HotClassListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  nameLabel_ = std::make_shared<MyLabel>();
  nameLabel_->setTextFormat(FontManager::appFormat(kFontSize, kGrey));
  nameLabel_->setTouchable(false);
  nameLabel_->setText(kNoDataText);
  addChild(nameLabel_);
}

void HotClassListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // Data may be committed before initialize() has made the children; nothing is filled or loaded
  // then.
  if (!nameLabel_) return;
  auto vo = category();
  nameLabel_->setText(vo ? vo->name.value_or("") : std::string(kNoDataText));
  addImg();
  placeChildren();
}

void HotClassListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void HotClassListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setWidth(kIconSize);
  _img->setHeight(kIconSize);
  _img->setX(kIconLeft);
  // Centres the icon: (90 - 52) / 2 leaves 19 above and below.
  _img->setY((kRowHeight - kIconSize) / 2);
  nameLabel_->setWidth(rowWidth_ - kTextLeft - kRightMargin);
  // The height read below depends on the text and width just set, so the label is laid out first.
  nameLabel_->validate();
  nameLabel_->setX(kTextLeft);
  nameLabel_->setY((kRowHeight - nameLabel_->height()) / 2);
}

}  // namespace app
