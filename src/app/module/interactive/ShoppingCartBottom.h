#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace platform::display {
class Quad;
}

namespace app {

// The cart's bottom bar: "商品总价" over the total in K币 at the left, the checkout
// button "结算" at the right. The total stays empty until the first `data`.
class ShoppingCartBottom : public BaseControl {
 public:
  static constexpr double kHeight = 150;
  static constexpr const char* kTitleId = "10000083";
  static constexpr const char* kTotalId = "10000084";
  static constexpr const char* kSubmitId = "10000085";

  ShoppingCartBottom();
  ~ShoppingCartBottom() override;

  // Shows n as "n K币".
  void setData(std::int32_t n);

  const std::shared_ptr<platform::controls::Label>& _titleLabel() const { return titleLabel_; }
  const std::shared_ptr<platform::controls::Label>& _totalPriceLabel() const { return totalPriceLabel_; }
  const std::shared_ptr<platform::controls::Button>& _submitBtn() const { return submitBtn_; }

  std::string className() const override { return "ShoppingCartBottom"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<platform::controls::Label> titleLabel_;
  std::shared_ptr<platform::controls::Label> totalPriceLabel_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
};

}  // namespace app
