/*
 * Builds and fills one goods row. The constructor sizes the row to the full width, initialize
 * makes the picture, labels, cart icon and marks, and commitData fills them from the current goods
 * and starts the picture through addImg. draw and commitData share placeChildren, so the layout is
 * the same whichever runs last. The positions at the right are counted back from rowWidth_.
 */
#include "app/module/interactive/GoodsListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/IconButton.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/MallProductVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// Marks start hidden, so a row that has no goods yet shows none; commitData decides from then on.
std::shared_ptr<display::Image> mark(const char* name) {
  auto image = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", name));
  image->setName(name);
  image->setTouchable(false);
  image->setVisible(false);
  return image;
}

}  // namespace

GoodsListItemRenderer::GoodsListItemRenderer()
    : LoadImgDefaultListItemRenderer(AssetsManager::getInstance().getTexture("uiImg", "grussbg"), kPictureWidth,
                                     kPictureHeight),
      rowWidth_(drawsItsOwnTextsFullWidth(*this, kRowHeight)) {}

GoodsListItemRenderer::~GoodsListItemRenderer() = default;

std::shared_ptr<MallProductVO> GoodsListItemRenderer::goods() const { return data().as<MallProductVO>(); }

std::string GoodsListItemRenderer::loadUrl() const {
  // The picture loader decides which addresses it fetches (http, https or a server path).
  auto vo = goods();
  return vo ? vo->original_img.value_or("") : std::string();
}

void GoodsListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  nameLabel_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, true);
  nameLabel_->setWordWrap(true);
  addChild(nameLabel_);
  priceLabel_ = rowLabel(FontManager::RED_LEFT_LIST_TITLE_TEXTFORMAT, false);
  addChild(priceLabel_);
  // Only a picture: the row's tap is the list's, not the icon's.
  cartBtn_ = iconButton("mainIcon", "catsIcon");
  cartBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  cartBtn_->setTouchable(false);
  addChild(cartBtn_);
  hotMark_ = mark("hotIcon");
  addChild(hotMark_);
  newMark_ = mark("newIcon");
  addChild(newMark_);
}

void GoodsListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // The labels come from initialize; without them there is nothing to fill.
  if (!nameLabel_) return;
  auto vo = goods();
  // The name keeps to the room above the price; a longer one ends with "...".
  showSafeSubject(*nameLabel_, vo ? vo->goods_name.value_or("") : std::string(),
                  rowWidth_ - kTextLeft - kRightMargin - kHotMarkRight, kPriceTop - kNameTop);
  // An integral of 50 reads "现价： 50K币"; a row without goods has no text at all, not a price of 0.
  priceLabel_->setText(vo ? kPricePrefix + std::to_string(vo->integral) + kPriceUnit : std::string());
  // The value 1 alone shows a mark; the null test comes first because an unused row has no goods
  // to read.
  hotMark_->setVisible(vo && vo->is_hot == 1);
  newMark_->setVisible(vo && vo->is_new == 1);
  addImg();
  placeChildren();
}

void GoodsListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void GoodsListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  _img->setX(kPictureLeft);
  // (158 - 127) / 2 = 15.5 above and below the picture.
  _img->setY((kRowHeight - kPictureHeight) / 2);
  nameLabel_->setX(kTextLeft);
  nameLabel_->setY(kNameTop);
  // Must equal the width given to showSafeSubject in commitData, or the text would be cut for
  // another width. In a 480 wide row it is 480 - 162 - 20 - 100 = 198, so the name ends at 360, 20
  // before the hot mark.
  nameLabel_->setWidth(rowWidth_ - kTextLeft - kRightMargin - kHotMarkRight);
  priceLabel_->setX(kTextLeft);
  priceLabel_->setY(kPriceTop);
  // Ends where the cart icon begins: 162 + 240 = 402 in a 480 wide row, and the icon starts at 480
  // - 20 - 58 = 402.
  priceLabel_->setWidth(rowWidth_ - kTextLeft - kRightMargin - kCartSize);
  cartBtn_->setWidth(kCartSize);
  cartBtn_->setHeight(kCartSize);
  cartBtn_->setX(rowWidth_ - kRightMargin - kCartSize);
  // kRightMargin serves as the bottom margin too, so the icon keeps the same distance of 20 from
  // both edges.
  cartBtn_->setY(kRowHeight - kRightMargin - kCartSize);
  hotMark_->setX(rowWidth_ - kHotMarkRight);
  hotMark_->setY(kMarkTop);
  // Each mark has its own fixed place, 45 apart, so a new mark shown without a hot one doesn't
  // move over.
  newMark_->setX(rowWidth_ - kNewMarkRight);
  newMark_->setY(kMarkTop);
}

}  // namespace app
