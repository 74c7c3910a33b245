#pragma once

#include <memory>
#include <string>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/editpwd": sends the inner `data` of the event (old password and the new one
// twice); the event's `back` stays on the device. On success the server's `return`
// shows as a notice, a reply with both `passkey` and `uid` refreshes the session in
// memory (the saved copy is left as it is), `back` closes the password panel and the
// login panel opens, so that the member logs in with the new password.
class EditpwdCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::LOGIN_GET_EDITPWD;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "EditpwdCommand"; }

  std::shared_ptr<UserInfoEvent> event;

 private:
  platform::runtime::Value back_;
};

}  // namespace app
