#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::controls {
class Button;
class Label;
class NumericStepper;
class ScrollContainer;
}  // namespace platform::controls

namespace platform::display {
class RepeatedImageStrip;
class Scale3Image;
}  // namespace platform::display

namespace app {

class MallProductDetailVO;
class ProductImgInfo;

// The product screen's basic information ("PRODUCT_DETAIL_SCREEN"): the picture
// pager over a scrolling block of the goods number, brand, market price, the
// quantity to buy, the former and the current price in K币 and the button that
// puts the goods into the cart, with the rating stars at the block's top right.
// Its mediator fills it from GameData.mallProductDetailVO.
class ProductDetailScreen : public TabScreen {
 public:
  static constexpr double kStarStep = 24;
  // The strip holds this many stars at most.
  static constexpr int kMaxStars = 5;
  static constexpr double kStarBgExtra = 20;
  static constexpr int kMinQuantity = 1;
  static constexpr int kMaxQuantity = 100;
  static constexpr const char* kPriceRed = "#ca0606";
  static constexpr const char* kBuyLabel = "我要购买:";
  static constexpr const char* kAddToCartLabel = "加入购物车";

  ProductDetailScreen();
  ~ProductDetailScreen() override;

  // Shows one product; null changes nothing.
  void showDetail(const std::shared_ptr<MallProductDetailVO>& vo);
  // The number of stars a rating gives: the integer part of a number, 0 for anything
  // else, never more than the strip holds.
  static int starsOf(const std::string& commentRank);

  const std::shared_ptr<ProductImgInfo>& productImgInfo() const { return productImgInfo_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& productScroll() const { return productScroll_; }
  const std::shared_ptr<platform::controls::Label>& goods_snTxt() const { return goods_snTxt_; }
  const std::shared_ptr<platform::controls::Label>& goods_brandTxt() const { return goods_brandTxt_; }
  const std::shared_ptr<platform::controls::Label>& market_priceTxt() const { return market_priceTxt_; }
  const std::shared_ptr<platform::controls::Label>& old_integralTxt() const { return old_integralTxt_; }
  const std::shared_ptr<platform::controls::Label>& integralTxt() const { return integralTxt_; }
  const std::shared_ptr<platform::display::RepeatedImageStrip>& comment_rankImg() const { return comment_rankImg_; }
  const std::shared_ptr<platform::display::Scale3Image>& starImgbg() const { return starImgbg_; }
  const std::shared_ptr<platform::controls::Button>& addChatBtn() const { return addChatBtn_; }
  const std::shared_ptr<platform::controls::NumericStepper>& numericStepper() const { return numericStepper_; }

  std::string className() const override { return "ProductDetailScreen"; }

 protected:
  // Built once, when the page is made: its mediator may fill it before the first layout.
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> makeLabel(bool html);
  void setStars(int stars);

  std::shared_ptr<ProductImgInfo> productImgInfo_;
  std::shared_ptr<platform::controls::ScrollContainer> productScroll_;
  std::shared_ptr<platform::controls::Label> goods_snTxt_;
  std::shared_ptr<platform::controls::Label> goods_brandTxt_;
  std::shared_ptr<platform::controls::Label> market_priceTxt_;
  std::shared_ptr<platform::controls::Label> buyTxt_;
  std::shared_ptr<platform::controls::Label> old_integralTxt_;
  std::shared_ptr<platform::controls::Label> integralTxt_;
  std::shared_ptr<platform::display::RepeatedImageStrip> comment_rankImg_;
  std::shared_ptr<platform::display::Scale3Image> starImgbg_;
  std::shared_ptr<platform::controls::Button> addChatBtn_;
  std::shared_ptr<platform::controls::NumericStepper> numericStepper_;
};

}  // namespace app
