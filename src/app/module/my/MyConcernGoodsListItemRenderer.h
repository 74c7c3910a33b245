#pragma once

#include <memory>
#include <string>

#include "app/module/my/TickedListItemRenderer.h"

namespace platform::controls {
class Label;
}

namespace app {

class MallProductVO;

// One favourite goods item: its picture, its name, the original and the current price
// in K币, and the check box of edit mode.
class MyConcernGoodsListItemRenderer : public TickedListItemRenderer {
 public:
  static constexpr double kRowHeight = 158;
  static constexpr double kPictureWidth = 122;
  static constexpr double kPictureHeight = 127;
  static constexpr double kPictureX = 20;
  static constexpr double kPictureY = 14;
  static constexpr double kTextX = 160;
  static constexpr double kNameY = 5;
  static constexpr double kOriginalY = 65;
  static constexpr double kCurrentY = 100;
  static constexpr double kPriceWidth = 250;
  static constexpr double kCheckSize = 60;
  // Room at the right of the name for the check box.
  static constexpr double kNameRightRoom = 100;
  static constexpr const char* kOriginalPrefix = "原价： ";
  static constexpr const char* kCurrentPrefix = "现价： ";
  static constexpr const char* kUnit = "K币";

  explicit MyConcernGoodsListItemRenderer(ITickedRows* page);
  ~MyConcernGoodsListItemRenderer() override;

  std::shared_ptr<MallProductVO> goods() const;
  std::string loadUrl() const override;

  // A price in its shortest decimal form ("12", "12.5"); empty for no number.
  static std::string priceText(double price);

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<platform::controls::Label>& originalLabel() const { return originalLabel_; }
  const std::shared_ptr<platform::controls::Label>& currentLabel() const { return currentLabel_; }

  std::string className() const override { return "MyConcernGoodsListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  std::shared_ptr<platform::controls::Label> nameLabel_;
  std::shared_ptr<platform::controls::Label> originalLabel_;
  std::shared_ptr<platform::controls::Label> currentLabel_;
};

}  // namespace app
