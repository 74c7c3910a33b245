/*
 * Opens the login panel under LoginScreen's title, but only when the view is a LoginScreen.
 */
#include "app/module/my/LoginScreenMediator.h"

#include "app/module/my/LoginPanel.h"
#include "app/module/my/LoginScreen.h"

namespace app {

void LoginScreenMediator::init(platform::display::Event&) {
  if (!std::dynamic_pointer_cast<LoginScreen>(viewComponent())) return;
  LoginPanel::show(LoginScreen::kTitle);
}

}  // namespace app
