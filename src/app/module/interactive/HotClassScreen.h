#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The forum's hot categories page ("HOT_CLASS_SCREEN"): one list, not paged,
// of category rows, as high as the hot posts' list. A tap on a category opens
// the thread list in category mode; the page listens to its list itself.
class HotClassScreen : public TabScreen {
 public:
  HotClassScreen();
  ~HotClassScreen() override;

  std::string className() const override { return "HotClassScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onListChange(platform::display::Event& e);
};

}  // namespace app
