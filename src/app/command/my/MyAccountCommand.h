#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/AccountEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "account/myaccount": the member's K币 balance into GameData.myaccount, as a whole
// number; a reply without one gives 0. A failed request leaves the stored balance.
class MyAccountCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ACCOUNT_MY_ACCOUNT;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyAccountCommand"; }

  std::shared_ptr<AccountEvent> event;
};

}  // namespace app
