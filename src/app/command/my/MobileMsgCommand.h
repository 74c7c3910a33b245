#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/msg": the server sends an SMS code to the mobile number (the new-car
// registration and the mobile binding ask for it).
class MobileMsgCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GET_MSG;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MobileMsgCommand"; }

  std::shared_ptr<UserInfoEvent> event;
};

}  // namespace app
