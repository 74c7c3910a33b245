#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/delincart": takes one line ({rec_id}) out of the cart. The reply is the cart as it
// is now; a null `array` means the cart is empty, and a reply without the key stores nothing.
class MallDeleteCartCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/delincart";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallDeleteCartCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
