#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace platform::display {
class Image;
class Quad;
}  // namespace platform::display

namespace app {

// One category tile: a rectangle in the category's colour, its icon at the right and
// its title over the car's total in that category, in white. Its data is {type, value}.
class AccountListItemRanderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 90;
  static constexpr double kTextX = 20;
  static constexpr double kTop = 10;
  static constexpr double kIconRight = 80;
  static constexpr const char* kDefaultIcon = "buyPayIcon";

  AccountListItemRanderer();
  ~AccountListItemRanderer() override;

  // The tile's label for a title and a total.
  static std::string labelText(const std::string& title, double value);

  const std::shared_ptr<platform::controls::Label>& label() const { return label_; }
  const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }
  const std::shared_ptr<platform::display::Quad>& background() const { return background_; }

  std::string className() const override { return "AccountListItemRanderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  double tileWidth_;
  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<platform::display::Image> icon_;
  std::shared_ptr<platform::controls::Label> label_;
};

}  // namespace app
