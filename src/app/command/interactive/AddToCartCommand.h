#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/addtocart": puts goods into the member's cart ({pid, number, attr_id}); after the
// server's yes the request's `callback` runs (the product screen opens the cart with it).
class AddToCartCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/addtocart";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AddToCartCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
