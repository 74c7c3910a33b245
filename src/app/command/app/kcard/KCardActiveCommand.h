#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/active": activates the member's card by its number and card code, bound to one
// of the member's cars (`mycar`: its id, "-", its plate). On success the member is told,
// the card screen shows the member's card and the card list is asked again, so that the
// card shows as active there.
class KCardActiveCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/active";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KCardActiveCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app
