#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/carreg": a new car owner registers with the SMS code. Success says so and
// closes the panel through the form's `back`; it does not log in.
class NewCarCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::NEWCAR_REGISTER;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "NewCarCommand"; }

  std::shared_ptr<UserInfoEvent> event;
};

}  // namespace app
