#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/verification": A new verification picture and its answer into GameData.verification; each arrival
// is a new object, so a form hears of every one.
// On a failed request nothing changes: the server client has shown the error.
class VerificationCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_VERIFICATION;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "VerificationCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
