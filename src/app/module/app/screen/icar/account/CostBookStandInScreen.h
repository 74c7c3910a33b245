#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::controls {
class ScrollContainer;
}  // namespace platform::controls

namespace app {

class BaseScreenNavigator;

// Holds the cost book's first tab ("MY_ACCOUNTLIST_SCREEN") on its own until the cost
// book's frame takes it: one scroll container over a tab area as high as the tab says,
// so that the tiles and the longest entry form scroll as one page.
class CostBookStandInScreen : public BaseScreen {
 public:
  CostBookStandInScreen();
  ~CostBookStandInScreen() override;

  const std::shared_ptr<BaseScreenNavigator>& tabArea() const { return tabArea_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "CostBookStandInScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::ScrollContainer> scroll_;
  std::shared_ptr<BaseScreenNavigator> tabArea_;
};

}  // namespace app
