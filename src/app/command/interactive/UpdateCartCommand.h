#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/updatecart": sends the request as given; the reply carries nothing the app keeps.
class UpdateCartCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/updatecart";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "UpdateCartCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
