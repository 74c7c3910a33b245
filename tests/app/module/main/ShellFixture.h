#pragma once

#include <memory>
#include <string>

#include "../../core/StartFixture.h"
#include "app/core/AppConfig.h"
#include "app/core/Main.h"
#include "app/core/UIManager.h"
#include "app/module/main/MainUI.h"
#include "app/module/main/WelcomeUI.h"
#include "app/utils/LocalStoreManager.h"
#include "platform/display/Display.h"

namespace app::testing {

// The whole start of the app on the fakes: the document class's init, the root
// and its mediator, the theme, the network probe answered by the test.
class ShellFixture : public StartFixture {
 protected:
  // Starts the app and lets the probe answer; returns the root.
  std::shared_ptr<Main> startApp(bool online = true) {
    auto& manager = start();
    rt->advance(1);
    rt->probe.answer(online);
    settle();
    return std::dynamic_pointer_cast<Main>(manager.displayFramework()->root());
  }
  // A few frames, for transitions and validation.
  void settle(double ms = 1000) {
    for (double t = 0; t < ms; t += 16) rt->advance(16);
  }
  platform::display::Stage* stage() { return StageManager::getInstance().displayFramework()->stage().get(); }
  void tap(double x, double y) {
    stage()->touchBegan(1, x, y, rt->scheduler.now());
    stage()->touchEnded(1, x, y, rt->scheduler.now());
    settle(100);
  }
  static void setFirstIn() {
    LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, UIManager::FIRST_IN,
                             platform::runtime::Value(true));
  }
  static MainUI* mainUI() { return MainUI::current(); }
  static WelcomeUI* guide() { return dynamic_cast<WelcomeUI*>(UIManager::getInstance().welcomeUI().get()); }
};

}  // namespace app::testing
