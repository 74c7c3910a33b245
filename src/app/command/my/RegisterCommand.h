#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/register": an ordinary member registers. Success says so and closes the
// panel through the form's `closef`; it does not log in. An error reply's `msg` is
// shown once more here, besides the reply handling's own notices.
class RegisterCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::REGISTER_GET;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "RegisterCommand"; }

  std::shared_ptr<UserInfoEvent> event;
};

}  // namespace app
