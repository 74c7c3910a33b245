#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/findpwd": the first step of the recovery, a code sent for a user name
// and e-mail; the panel stays open for the second step.
class FindpwdCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GET_FINDPWD;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "FindpwdCommand"; }

  std::shared_ptr<UserInfoEvent> event;
};

}  // namespace app
