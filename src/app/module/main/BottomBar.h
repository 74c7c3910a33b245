#pragma once

#include <memory>

#include "app/expand/BaseTabBar.h"
#include "platform/controls/Control.h"

namespace app {

// The four-tab bar at the bottom of the main UI: news, interactive, application
// and "my". The tabs carry icons only; a tap on a tab shows that tab's top screen.
// At start no tab is selected, and only taps change the selection.
class BottomBar : public platform::controls::Control {
 public:
  static constexpr double kHeight = 100;

  const std::shared_ptr<BaseTabBar>& tabBar() const { return tabBar_; }

  std::string className() const override { return "BottomBar"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onChange(platform::display::Event& e);

  std::shared_ptr<BaseTabBar> tabBar_;
};

}  // namespace app
