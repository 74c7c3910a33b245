#pragma once

#include "app/expand/TabTopScreen.h"

namespace app {

// What the encyclopedia's tab pages share: they lie in the home screen's tab navigator,
// keep the main bottom bar hidden, and size their content from where that navigator
// lies in the home page.
class WikiTabPage : public TabTopScreen {
 public:
  WikiTabPage() : TabTopScreen(false) {}

 protected:
  // The viewport's height less the navigator's top in the home page and `room`.
  double heightBelowNavigatorTop(double room) const;
};

}  // namespace app
