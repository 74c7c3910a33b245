#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"
#include "platform/base/Value.h"

namespace app {

// "login/logout", sent with the sender's `back`. A successful logout ends the session on
// the device (Data::endSession: the session, the points balance and the member's lists
// emptied, the copy saved at once without it, the credential store's key removed),
// forgets an action waiting for a login, then calls `back`. A failed one changes nothing.
class LogoutCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::LOGIN_GET_LOGOUT;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "LogoutCommand"; }

  std::shared_ptr<UserInfoEvent> event;

 private:
  platform::runtime::Value back_;
};

}  // namespace app
