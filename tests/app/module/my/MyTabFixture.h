/*
 * Adds navigation, tapping and login helpers for the "my" tab on top of the news fixture. A test
 * starts the app with one of the open helpers, and the others then work on whichever screen the
 * navigator shows. Helpers that change the display settle before they return, except trigger(),
 * after which the caller has to wait.
 */
#pragma once

#include <memory>
#include <string>

#include "../news/NewsFixture.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/GamePopUpManager.h"
#include "app/model/RoleVO.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/MyScreen.h"
#include "platform/base/Event.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app::testing {

// The whole app started on the news home, with helpers to reach the "my" tab.
class MyTabFixture : public NewsFixture {
 protected:
  void SetUp() override {
    NewsFixture::SetUp();
  }

  void showScreen(std::string_view id, const platform::runtime::Value& data = platform::runtime::Value::null()) {
    UIManager::getInstance().showScreen(id, data);
    settle();
  }
  // Starts on the news home and opens the "my" tab.
  MyScreen* openMyTab() {
    startOnNewsHome();
    showScreen(ScreenName::MY_SCREEN);
    return my();
  }
  // Opens the "my" tab, starting the app first when it is not running yet.
  MyScreen* toMyTab() {
    if (!mainUI()) return openMyTab();
    showScreen(ScreenName::MY_SCREEN);
    return my();
  }
  const std::string& shownId() const { return mainUI()->navigator()->activeScreenID(); }
  // Null when the app has not started or another screen is active.
  MyScreen* my() const {
    auto* ui = mainUI();
    return ui ? dynamic_cast<MyScreen*>(ui->navigator()->activeScreen().get()) : nullptr;
  }

  static void trigger(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }
  void tapRow(const std::string& label) {
    // Looks the row up on the active screen, so the tab must be showing. The assertion below
    // returns from this helper alone; the calling test runs on.
    auto row = my()->row(label);
    ASSERT_NE(row, nullptr) << label;
    trigger(*row);
    settle();
  }
  bool pressBack() {
    platform::runtime::KeyboardEvent key(platform::runtime::KeyboardEvent::KEY_DOWN,
                                         platform::runtime::KeyboardEvent::BACK);
    rt->application.dispatchEvent(key);
    settle();
    // True when a handler in the app claimed the key by preventing its default.
    return key.isDefaultPrevented();
  }

  static bool loginPanelUp() { return LoginPanel::instance() && GamePopUpManager::isPopUp(LoginPanel::instance().get()); }
  void closeLoginPanel() {
    LoginPanel::hid();
    settle(300);
  }

  static std::shared_ptr<RoleVO> member(int uid, const std::string& name, const std::string& picture = "") {
    auto role = std::make_shared<RoleVO>();
    role->uid = uid;
    role->username = name;
    // Without a picture the field keeps the default of a new RoleVO.
    if (!picture.empty()) role->userimg = picture;
    return role;
  }
};

}  // namespace app::testing
