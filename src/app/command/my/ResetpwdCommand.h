#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/resetpwd": the second step of the recovery. Success says so, closes the
// recovery panel empty through `back` and opens the login panel.
class ResetpwdCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::SET_RESETPWD;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "ResetpwdCommand"; }

  std::shared_ptr<UserInfoEvent> event;
};

}  // namespace app
