#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/AccountEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "account/logaccount": the member's points record (the object under `array`) into
// GameData.accountLogVO, a new record object on every successful reply.
class LogAccountCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ACCOUNT_LOG_ACCOUNT;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "LogAccountCommand"; }

  std::shared_ptr<AccountEvent> event;
};

}  // namespace app
