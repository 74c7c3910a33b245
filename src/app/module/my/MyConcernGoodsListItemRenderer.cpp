/*
 * Fills and lays out one row for a MallProductVO. initialize makes the picture and labels once,
 * commitData writes the texts whenever the row's data is committed, and placeChildren, run after
 * both commitData and draw, puts the parts at their fixed places. Ticking and the picture's
 * loading build on the base class, which gets its address from loadUrl.
 */
#include "app/module/my/MyConcernGoodsListItemRenderer.h"

#include <charconv>
#include <cmath>

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/MallProductVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

MyConcernGoodsListItemRenderer::MyConcernGoodsListItemRenderer(ITickedRows* page)
    : TickedListItemRenderer(page, Data::getInstance().screenData.viewPort().width, kRowHeight, kCheckSize,
                             AssetsManager::getInstance().getTexture("uiImg", "grussbg"), kPictureWidth,
                             kPictureHeight) {}

MyConcernGoodsListItemRenderer::~MyConcernGoodsListItemRenderer() = default;

// Null when the row holds no goods item, so callers test it first.
std::shared_ptr<MallProductVO> MyConcernGoodsListItemRenderer::goods() const { return data().as<MallProductVO>(); }

std::string MyConcernGoodsListItemRenderer::loadUrl() const {
  auto vo = goods();
  return vo ? vo->original_img.value_or("") : std::string();
}

// to_chars writes the shortest text that reads back as the same double, so 12.0 gives "12". It
// adds no terminating zero, hence the string is built from two pointers; 32 characters are enough
// for any double in this form.
std::string MyConcernGoodsListItemRenderer::priceText(double price) {
  if (!std::isfinite(price)) return {};
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
  return std::string(buffer, result.ptr);
}

void MyConcernGoodsListItemRenderer::initialize() {
  TickedListItemRenderer::initialize();
  // The check box carries the orange style name, which leaves a check box's look as it is.
  check()->setStyleName(MyTheme::ORANGE_BTN);
  _img = std::make_shared<display::Image>(_texture);
  // Lets touches pass the picture and reach the row.
  _img->setTouchable(false);
  addChild(_img);
  nameLabel_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, true);
  nameLabel_->setWordWrap(true);
  addChild(nameLabel_);
  originalLabel_ = rowLabel(FontManager::GRAY_TEXTFORMAT2, false);
  addChild(originalLabel_);
  currentLabel_ = rowLabel(FontManager::RED_LEFT_LIST_TITLE_TEXTFORMAT, false);
  addChild(currentLabel_);
}

void MyConcernGoodsListItemRenderer::commitData() {
  TickedListItemRenderer::commitData();
  // Data can be committed before initialize has made the labels; there is nothing to fill then.
  if (!nameLabel_) return;
  auto vo = goods();
  // The name may take 65 - 5 = 60 in height, ending where the original price starts. In a row 640
  // wide it gets 640 - 160 - 100 = 380.
  showSafeSubject(*nameLabel_, vo ? vo->goods_name.value_or("") : std::string(), rowWidth_ - kTextX - kNameRightRoom,
                  kOriginalY - kNameY);
  // Both stay empty without an item, which wipes the prices of the row's previous one. An integral
  // of 120 reads "原价： 120K币".
  std::string original, current;
  if (vo) {
    original = kOriginalPrefix;
    original += std::to_string(vo->integral);
    original += kUnit;
    current = kCurrentPrefix;
    current += priceText(vo->shop_price);
    current += kUnit;
  }
  originalLabel_->setText(original);
  currentLabel_->setText(current);
  addImg();
  placeChildren();
}

void MyConcernGoodsListItemRenderer::draw() {
  TickedListItemRenderer::draw();
  placeChildren();
}

void MyConcernGoodsListItemRenderer::placeChildren() {
  // The labels are made together with the picture, so this one test covers them too.
  if (!_img) return;
  _img->setX(kPictureX);
  _img->setY(kPictureY);
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  nameLabel_->setX(kTextX);
  nameLabel_->setY(kNameY);
  nameLabel_->setWidth(rowWidth_ - kTextX - kNameRightRoom);
  originalLabel_->setX(kTextX);
  originalLabel_->setY(kOriginalY);
  originalLabel_->setWidth(kPriceWidth);
  currentLabel_->setX(kTextX);
  currentLabel_->setY(kCurrentY);
  currentLabel_->setWidth(kPriceWidth);
}

}  // namespace app
