#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"
#include "platform/base/Value.h"

namespace app {

// "login/logging": logs a member in by user name and password (the login panel's
// `username`, `password` and optional `back`). A reply with both `uid` and `passkey`
// becomes the session and is saved; then the panel closes, the action the server
// refused for want of a login is sent again, "登陆成功" is shown and `back` runs (or
// the "my" tab opens). A reply without both is a failed login: the panel stays open
// with kFailedText and nothing is repeated.
class LoginCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::LOGIN_GET_LOGIN;
  static constexpr std::string_view kLoggedInText = "登陆成功";
  static constexpr std::string_view kFailedText = "登录失败，请重试";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "LoginCommand"; }

  std::shared_ptr<UserInfoEvent> event;

 private:
  // The sender's callback, kept on the device.
  platform::runtime::Value back_;
};

}  // namespace app
