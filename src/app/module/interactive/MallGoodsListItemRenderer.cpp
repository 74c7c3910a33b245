/*
 * Draws a goods tile from its own stacked pieces rather than the base row's label. initialize()
 * makes the pieces once, commitData() fills them from the current goods, and placeChildren() sets
 * their positions. Both commitData() and draw() end in placeChildren(), so new texts and new
 * layouts go through the same arithmetic.
 */
#include "app/module/interactive/MallGoodsListItemRenderer.h"

#include "app/expand/OwnDrawnRow.h"
#include "app/model/interactive/MallCommodityVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

MallGoodsListItemRenderer::MallGoodsListItemRenderer() : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight) {
  drawsItsOwnTexts(*this, kWidth, kHeight);
}

MallGoodsListItemRenderer::~MallGoodsListItemRenderer() = default;

std::shared_ptr<MallCommodityVO> MallGoodsListItemRenderer::goods() const { return data().as<MallCommodityVO>(); }

std::string MallGoodsListItemRenderer::loadUrl() const {
  // The picture loader decides which addresses it fetches (http, https or a server path).
  auto vo = goods();
  // Without goods or a picture the address is empty.
  return vo ? vo->original_img.value_or("") : std::string();
}

void MallGoodsListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  card_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "shopboximg"));
  card_->setTouchable(false);
  // The order of the addChild calls is the stacking order: card, picture, band, then name. Adding
  // the band later would dim the name.
  addChild(card_);
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  nameBand_ = std::make_shared<display::Quad>(kPictureWidth, kNameBandHeight, display::rgb(0x000000));
  nameBand_->setAlpha(kNameBandAlpha);
  nameBand_->setTouchable(false);
  addChild(nameBand_);
  nameLabel_ = rowLabel(FontManager::WHITE_LIST_TITLE_TEXTFORMAT, true);
  nameLabel_->setWordWrap(true);
  addChild(nameLabel_);
  priceLabel_ = rowLabel(FontManager::RED_LIST_TITLE_TEXTFORMAT, false);
  addChild(priceLabel_);
}

void MallGoodsListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // The labels are made in initialize(); until then there is nothing to fill.
  if (!nameLabel_) return;
  auto vo = goods();
  // One line on the band; a longer name ends with "...".
  showSafeSubject(*nameLabel_, vo ? vo->goods_name.value_or("") : std::string(), kPictureWidth - kTextInset, kNameBandHeight);
  // A tile without goods gets an empty text, not a prefix and unit with no number between them.
  priceLabel_->setText(vo ? kPricePrefix + std::to_string(vo->integral) + kPriceUnit : std::string());
  addImg();
  placeChildren();
}

void MallGoodsListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void MallGoodsListItemRenderer::placeChildren() {
  // Covers a call that comes before the pieces exist.
  if (!_img) return;
  card_->setWidth(kWidth);
  card_->setHeight(kHeight);
  _img->setX(kPictureInset);
  _img->setY(kPictureInset);
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  // The band ends level with the picture's foot: 7 + 252 - 46 puts its top at 213, and 213 + 46 =
  // 259 = 7 + 252.
  const double bandTop = kPictureInset + kPictureHeight - kNameBandHeight;
  nameBand_->setX(kPictureInset);
  nameBand_->setY(bandTop);
  // Half the inset on either side: the text starts at 15 and is 254 wide, leaving 8 free at both
  // ends of the picture.
  nameLabel_->setX(kPictureInset + kTextInset / 2);
  nameLabel_->setWidth(kPictureWidth - kTextInset);
  // The height used below is only current once the label has been measured at its new width.
  nameLabel_->validate();
  // Centres the name on the band; a label 26 high lands at 213 + 10 = 223.
  nameLabel_->setY(bandTop + (kNameBandHeight - nameLabel_->height()) / 2);
  priceLabel_->setX(kTextInset);
  // Insets of 16 on both sides leave 252 of the tile's 284.
  priceLabel_->setWidth(kWidth - 2 * kTextInset);
  priceLabel_->setY(kPriceTop);
}

}  // namespace app
