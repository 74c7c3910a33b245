#pragma once

#include <string>

#include "app/module/interactive/InteractiveTabFrame.h"

namespace app {

// The mall's frame ("INTERACTIVE_MALL_SCREEN"): hot goods and categories. Each
// time it comes on screen it selects the record's inner tab (backIndex1), or
// the hot goods when that index is the forum's hot categories (2). Its pages
// get no data.
class MallScreen : public InteractiveTabFrame {
 public:
  static constexpr int kHotTab = 0;
  static constexpr int kCategoryTab = 1;

  MallScreen();

  std::string className() const override { return "MallScreen"; }

 protected:
  int tabToSelect() const override;
};

}  // namespace app
