#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
class Quad;
}

namespace app {

class MallCommodityVO;

// One hot-goods tile on the "shopboximg" card: the goods picture at the top,
// its name on a dark band along the picture's foot (the white name would be
// lost on the white card), and the price in K币 under the card's rule. The
// name is server text and goes through the safe subset.
class MallGoodsListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kWidth = 284;
  static constexpr double kHeight = 364;
  static constexpr double kPictureWidth = 270;
  static constexpr double kPictureHeight = 252;
  static constexpr double kPictureInset = 7;
  static constexpr double kNameBandHeight = 46;
  static constexpr double kNameBandAlpha = 0.55;
  static constexpr double kPriceTop = 300;
  static constexpr double kTextInset = 16;
  static constexpr const char* kPricePrefix = "现价:";
  static constexpr const char* kPriceUnit = "K币";

  MallGoodsListItemRenderer();
  ~MallGoodsListItemRenderer() override;

  // The goods the tile shows, or null while it waits unused.
  std::shared_ptr<MallCommodityVO> goods() const;
  std::string loadUrl() const override;

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<platform::controls::Label>& priceLabel() const { return priceLabel_; }

  std::string className() const override { return "MallGoodsListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  std::shared_ptr<platform::display::Image> card_;
  std::shared_ptr<platform::display::Quad> nameBand_;
  std::shared_ptr<platform::controls::Label> nameLabel_;
  std::shared_ptr<platform::controls::Label> priceLabel_;
};

}  // namespace app
