#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class PartInfoVO;

// One part found by the part search: its name, and its price including tax as the
// server wrote it. A tap leads nowhere.
class AccessoriesSearchListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 100;
  static constexpr double kNameX = 20;
  static constexpr double kNameY = 5;
  static constexpr double kPriceFromRight = 230;
  static constexpr double kPriceY = 65;

  AccessoriesSearchListItemRenderer();
  ~AccessoriesSearchListItemRenderer() override;

  static std::string priceText(const PartInfoVO& part);

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return name_; }
  const std::shared_ptr<platform::controls::Label>& priceLabel() const { return price_; }

  std::string className() const override { return "AccessoriesSearchListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  double rowWidth_;
  std::shared_ptr<platform::controls::Label> name_;
  std::shared_ptr<platform::controls::Label> price_;
};

}  // namespace app
