#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/newapply": applies for a virtual K卡 with the mobile number and its SMS code; on
// success the card screen shows the member's card.
class KCardNewApplyCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/newapply";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KCardNewApplyCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app
