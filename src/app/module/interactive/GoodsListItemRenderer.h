#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace app {

class MallProductVO;

// One goods row of a sorted goods list: the goods picture on the left; beside
// it the name and, lower, the price in K币; at the right edge a cart icon, and
// the hot and new marks at the top right when the goods carry them. The name
// is server text and goes through the safe subset. A row given other goods
// shows only their marks and the placeholder until their picture is there.
class GoodsListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 158;
  static constexpr double kPictureWidth = 122;
  static constexpr double kPictureHeight = 127;
  static constexpr double kPictureLeft = 20;
  static constexpr double kTextLeft = kPictureLeft + kPictureWidth + 20;
  static constexpr double kNameTop = 22;
  static constexpr double kPriceTop = 96;
  static constexpr double kCartSize = 58;
  static constexpr double kRightMargin = 20;
  // The marks' distances from the right edge.
  static constexpr double kHotMarkRight = 100;
  static constexpr double kNewMarkRight = 55;
  static constexpr double kMarkTop = 12;
  static constexpr const char* kPricePrefix = "现价： ";
  static constexpr const char* kPriceUnit = "K币";

  GoodsListItemRenderer();
  ~GoodsListItemRenderer() override;

  // The goods the row shows, or null while it waits unused.
  std::shared_ptr<MallProductVO> goods() const;
  std::string loadUrl() const override;

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<platform::controls::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<platform::display::Image>& hotMark() const { return hotMark_; }
  const std::shared_ptr<platform::display::Image>& newMark() const { return newMark_; }
  const std::shared_ptr<platform::controls::Button>& cartButton() const { return cartBtn_; }

  std::string className() const override { return "GoodsListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<platform::controls::Label> nameLabel_;
  std::shared_ptr<platform::controls::Label> priceLabel_;
  std::shared_ptr<platform::display::Image> hotMark_;
  std::shared_ptr<platform::display::Image> newMark_;
  std::shared_ptr<platform::controls::Button> cartBtn_;
};

}  // namespace app
