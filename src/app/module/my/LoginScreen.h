#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

// The login screen ("LOGIN_SCREEN", registered when the main UI is made): a header whose
// back button, like the back key, returns to the "my" tab; its mediator opens the login
// panel over it on each arrival.
class LoginScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "登录";

  LoginScreen();
  ~LoginScreen() override;

  const std::shared_ptr<platform::controls::Button>& backButton() const { return backBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "LoginScreen"; }

 protected:
  void initialize() override;

 private:
  void onBack(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
