#pragma once

#include "app/expand/TabTopScreen.h"
#include "platform/controls/List.h"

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

// A tab page that is one paged list of entries, `roomBelow` short of the viewport's foot.
class WikiListTabPage : public WikiTabPage {
 protected:
  WikiListTabPage(platform::controls::List::ItemRendererFactory rows,
                  std::shared_ptr<platform::controls::Layout> layout, double roomBelow);

  // The list exists from the screen's making: its mediator may arrive before the screen is laid out.
  void initSprite() override;
  void initialize() override;
  void draw() override;

 private:
  platform::controls::List::ItemRendererFactory rows_;
  std::shared_ptr<platform::controls::Layout> layout_;
  double roomBelow_;
};

}  // namespace app
