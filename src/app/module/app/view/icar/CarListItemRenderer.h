#pragma once

#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace app {

// The row of every car picker: the car's `text` (its subtypename), the viewport's
// width less 20 by 50; the theme styles it as the district rows.
class CarListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 50;
  static constexpr double kWidthInset = 20;

  CarListItemRenderer();

  std::string className() const override { return "CarListItemRenderer"; }
};

}  // namespace app
