#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/IMainUI.h"
#include "app/core/ScreenClass.h"
#include "app/expand/BaseControl.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/module/main/BottomBar.h"

namespace app {

// The main interface: one navigator holding every full-screen screen of the app,
// changing screens with a 0.7 s fade, and the bottom bar laid over its bottom
// edge. It is the screen registry: the first group of screens is registered when
// it is made, and the news, "my" and application groups when the configurations
// of those tabs are installed (on the tabs' first shows). The registry only grows;
// each screen is made on its first show and kept.
class MainUI : public BaseControl, public IMainUI {
 public:
  static constexpr double kFadeSeconds = 0.7;

  // IMainUI.
  void showScreen(std::string_view id, const platform::runtime::Value& data) override;
  void setBottomBarVisible(bool flag) override;
  BaseScreenNavigator* navigator() const override { return navigator_.get(); }

  const std::shared_ptr<BottomBar>& bottomBar() const { return bottomBar_; }

  // The four groups of the registry.
  void initScreenNavigator();
  void addNewsScreen();
  void addMyScreen();
  void addApplicationScreen();

  // The main UI of the run, when there is one: what the configurations register with.
  static MainUI* current();

  std::string className() const override { return "MainUI"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void add(std::string_view id, const ScreenClass& screen);

  std::shared_ptr<BaseScreenNavigator> navigator_;
  std::shared_ptr<BottomBar> bottomBar_;
};

}  // namespace app
