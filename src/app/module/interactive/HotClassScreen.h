#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The forum's hot categories page.
class HotClassScreen : public TabScreen {
 public:
  HotClassScreen();
  ~HotClassScreen() override;

  std::string className() const override { return "HotClassScreen"; }
};

}  // namespace app
