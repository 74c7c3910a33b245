#pragma once

#include <memory>
#include <string>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/checking": confirms a uid and pass key (the saved login at start, or the
// one a quick-login page handed back). A confirmed pair becomes the session and the
// data store is saved under "LOGIN"; nothing is shown and nothing is repeated. A reply
// without both `uid` and `passkey` is a failed login, told by the login's failure notice.
// A refusal ends the saved login: later saves of the run no longer carry it over.
class CheckingCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::LOGIN_GET_CHECKING;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;
  // The check brings its own uid and pass key; the current session must not replace them.
  bool sendsSession() const override { return false; }

  std::string className() const override { return "CheckingCommand"; }

  std::shared_ptr<UserInfoEvent> event;
};

}  // namespace app
