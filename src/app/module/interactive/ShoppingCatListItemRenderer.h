#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Button;
class Label;
class NumericStepper;
}  // namespace platform::controls

namespace app {

class MallShoppingCartVO;

// One line of the cart: the goods picture, the name over the price in K币, and either
// the buttons "收藏" and "删除" or the quantity stepper (0 to 100), as the cart's mode
// says. The stepper writes the member's choice into the line itself; the cart then
// counts it again through `onQuantityChange`.
class ShoppingCatListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 158;
  static constexpr double kPictureSize = 105;
  static constexpr double kPictureLeft = 20;
  static constexpr double kTextLeft = kPictureLeft + kPictureSize + 20;
  static constexpr double kStepperWidth = 180;
  static constexpr double kStepperHeight = 60;
  static constexpr double kButtonWidth = 102;
  static constexpr double kRightMargin = 20;
  static constexpr int kMaxQuantity = 100;
  static constexpr const char* kCollectLabel = "收藏";
  static constexpr const char* kDeleteLabel = "删除";

  // quantityMode: whether the cart is in its quantity mode (steppers) rather than its buttons' mode.
  ShoppingCatListItemRenderer(std::function<bool()> quantityMode, std::function<void()> onQuantityChange);
  ~ShoppingCatListItemRenderer() override;

  std::shared_ptr<MallShoppingCartVO> line() const;
  std::string loadUrl() const override;

  // Shows the stepper or the two buttons, as the cart's mode is now.
  void showStatus();

  const std::shared_ptr<platform::controls::Label>& textLabel() const { return textLabel_; }
  const std::shared_ptr<platform::controls::NumericStepper>& numericStepper() const { return numericStepper_; }
  const std::shared_ptr<platform::controls::Button>& collectBtn() const { return collectBtn_; }
  const std::shared_ptr<platform::controls::Button>& deleteBtn() const { return deleteBtn_; }

  std::string className() const override { return "ShoppingCatListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();
  void onStepperChange(platform::display::Event& e);
  void onCollect(platform::display::Event& e);
  void onDelete(platform::display::Event& e);

  std::function<bool()> quantityMode_;
  std::function<void()> onQuantityChange_;
  double rowWidth_ = 0;
  // While the row itself puts a line's quantity into the stepper.
  bool committing_ = false;
  std::shared_ptr<platform::controls::Label> textLabel_;
  std::shared_ptr<platform::controls::NumericStepper> numericStepper_;
  std::shared_ptr<platform::controls::Button> collectBtn_;
  std::shared_ptr<platform::controls::Button> deleteBtn_;
};

}  // namespace app
