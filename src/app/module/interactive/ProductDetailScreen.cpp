/*
 * Builds the basic information page of a goods item and fills it from a product record. initSprite
 * makes the children and ends by showing an empty record; showDetail later replaces the pictures,
 * texts and stars, and uses the children unchecked, so initSprite has to run first. draw keeps the
 * picture band on top, gives the remaining height to the scroll container and places its content
 * from measured sizes. A change of stars invalidates the page, because the text width depends on
 * them.
 */
#include "app/module/interactive/ProductDetailScreen.h"

#include <algorithm>
#include <cmath>

#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Image.h"
#include "platform/display/RepeatedImageStrip.h"
#include "platform/display/Scale3Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using display::HtmlText;

namespace {

constexpr double kLeft = 20;
constexpr double kTop = 20;
constexpr double kRowGap = 54;
constexpr double kStepperX = 170;
constexpr double kButtonGap = 30;

std::string textOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// Server texts inside the price lines' markup show as they are, never as markup of their own.
std::string red(const std::string& text) {
  // Appended piece by piece: GCC 12 warns falsely about a chain of + on a temporary string.
  std::string line = "<font color=\"";
  line += ProductDetailScreen::kPriceRed;
  line += "\">";
  line += HtmlText::escape(text);
  line += "</font>";
  return line;
}

}  // namespace

ProductDetailScreen::ProductDetailScreen() = default;
ProductDetailScreen::~ProductDetailScreen() = default;

// Adds the label to productScroll_, so the container must be made first. If the named format is
// missing, the label keeps its default one.
std::shared_ptr<controls::Label> ProductDetailScreen::makeLabel(bool html) {
  auto label = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT))
    label->setTextFormat(*format);
  label->setIsHTML(html);
  productScroll_->addContent(label);
  return label;
}

void ProductDetailScreen::initSprite() {
  auto& assets = AssetsManager::getInstance();
  productImgInfo_ = std::make_shared<ProductImgInfo>();
  addChild(productImgInfo_);

  productScroll_ = std::make_shared<controls::ScrollContainer>();
  addChild(productScroll_);
  goods_snTxt_ = makeLabel(false);
  goods_brandTxt_ = makeLabel(false);
  // Markup is on only for the lines that colour or underline a value; the goods number and brand
  // are shown as plain text.
  market_priceTxt_ = makeLabel(true);
  buyTxt_ = makeLabel(false);
  buyTxt_->setText(kBuyLabel);
  numericStepper_ = std::make_shared<controls::NumericStepper>();
  // Nobody buys nothing: the stepper stops at one.
  numericStepper_->setMinimum(kMinQuantity);
  numericStepper_->setMaximum(kMaxQuantity);
  numericStepper_->setStep(1);
  numericStepper_->setValue(1);
  productScroll_->addContent(numericStepper_);
  old_integralTxt_ = makeLabel(true);
  integralTxt_ = makeLabel(true);

  addChatBtn_ = std::make_shared<controls::Button>();
  addChatBtn_->setStyleName(MyTheme::RED_BIG_BTN);
  addChatBtn_->setLabel(kAddToCartLabel);
  if (auto icon = assets.getTexture("uiImg", "gouwucheIcon"))
    addChatBtn_->setDefaultIcon(std::make_shared<display::Image>(icon));
  productScroll_->addContent(addChatBtn_);

  auto bg = assets.getTexture("uiImg", "starBgimg");
  // The background is cut into thirds so that setStars can stretch it; a texture 30 wide gives 10
  // and 10. Without a texture the sizes are 0.
  const double bgWidth = bg ? bg->width() : 0;
  starImgbg_ = std::make_shared<display::Scale3Image>(display::Scale3Textures{bg, bgWidth / 3, bgWidth / 3});
  productScroll_->addContent(starImgbg_);
  comment_rankImg_ = std::make_shared<display::RepeatedImageStrip>(assets.getTexture("mainIcon", "starIcon"),
                                                                  display::Direction::Horizontal, 0, kStarStep);
  productScroll_->addContent(comment_rankImg_);
  setStars(0);

  // Until a product arrives the lines show their fixed texts.
  showDetail(std::make_shared<MallProductDetailVO>());
}

// Rounds down and caps at kMaxStars, so "3.7" gives 3 stars, and "0.9" or a negative rank gives
// none.
int ProductDetailScreen::starsOf(const std::string& commentRank) {
  const double rank = platform::runtime::Value(commentRank).toNumber();
  // NaN would pass the test for rank <= 0, and converting it to int is undefined, so the finite
  // check is needed.
  if (!std::isfinite(rank) || rank <= 0) return 0;
  return std::min(kMaxStars, int(std::floor(rank)));
}

// The background is kStarBgExtra wider than the strip. With no stars the strip is hidden and the
// background shrinks to that extra width.
void ProductDetailScreen::setStars(int stars) {
  comment_rankImg_->setLength(kStarStep * stars);
  comment_rankImg_->setVisible(stars > 0);
  starImgbg_->setWidth(kStarStep * stars + kStarBgExtra);
  invalidate();
}

// A null record leaves the page as it is, while absent fields of a record show just the line's
// fixed text.
void ProductDetailScreen::showDetail(const std::shared_ptr<MallProductDetailVO>& vo) {
  if (!vo) return;
  productImgInfo_->imageList()->setDataProvider(collectionOf(vo->img));
  goods_snTxt_->setText("商品货号: " + textOf(vo->goods_sn));
  goods_brandTxt_->setText("商品品牌: " + textOf(vo->goods_brand));
  market_priceTxt_->setText("市场价格: " + red(textOf(vo->market_price)));
  // The number comes from to_string and cannot contain markup, so it needs no escaping, unlike the
  // market price, which is text and is escaped in red.
  old_integralTxt_->setText("商品原价: <u>" + std::to_string(vo->old_integral) + "</u>");
  integralTxt_->setText("商品现价: " + red(std::to_string(vo->integral)));
  setStars(starsOf(textOf(vo->comment_rank)));
}

void ProductDetailScreen::draw() {
  TabScreen::draw();
  const double width = viewportWidth();
  // NaN means that no height was set, and the viewport's height is used instead.
  const double height = std::isnan(explicitHeight()) ? viewportHeight() : explicitHeight();
  productImgInfo_->validate();
  productScroll_->setY(ProductImgInfo::kBandHeight);
  productScroll_->setWidth(width);
  // A page lower than the picture band gives the container height 0 instead of a negative one.
  productScroll_->setHeight(std::max(0.0, height - ProductImgInfo::kBandHeight));

  const double starsWidth = starImgbg_->width();
  // Leaves a margin at the left, one before the stars and one after them: width 640 with stars 150
  // wide gives 640 - 40 - 150 - 20 = 430.
  const double textWidth = width - 2 * kLeft - starsWidth - kLeft;
  double y = kTop;
  for (const auto& label : {goods_snTxt_, goods_brandTxt_, market_priceTxt_}) {
    label->setWidth(textWidth);
    label->setPosition(kLeft, y);
    y += kRowGap;
  }
  buyTxt_->setPosition(kLeft, y);
  // Both are validated first because their heights are read just below.
  numericStepper_->validate();
  buyTxt_->validate();
  // Centres the stepper on the label's line: a label 24 high and a stepper 60 high move it up by
  // 18.
  numericStepper_->setPosition(kStepperX, y + (buyTxt_->height() - numericStepper_->height()) / 2);
  // A tall stepper pushes the next row down: height 60 advances y by 70, height 40 by the usual
  // 54.
  y += std::max(kRowGap, numericStepper_->height() + 10);
  for (const auto& label : {old_integralTxt_, integralTxt_}) {
    label->setWidth(width - 2 * kLeft);
    label->setPosition(kLeft, y);
    y += kRowGap;
  }
  addChatBtn_->validate();
  // y already includes the gap after the last row, so half of it is taken back: the button sits 30
  // - 27 = 3 below y.
  addChatBtn_->setPosition((width - addChatBtn_->width()) / 2, y + kButtonGap - kRowGap / 2);

  starImgbg_->setPosition(width - kLeft - starsWidth, kTop);
  comment_rankImg_->setHeight(kStarStep);
  // Half the extra width on each side centres the strip in its background, and the height
  // difference is halved likewise.
  comment_rankImg_->setPosition(starImgbg_->x() + kStarBgExtra / 2, kTop + (starImgbg_->height() - kStarStep) / 2);
}

}  // namespace app
