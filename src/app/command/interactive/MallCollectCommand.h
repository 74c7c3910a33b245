#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/collect": adds a product ({pid}) to the member's favourite goods. The server's `return`
// text is the only feedback; a `back` function in the request is called after it.
class MallCollectCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/collect";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallCollectCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
