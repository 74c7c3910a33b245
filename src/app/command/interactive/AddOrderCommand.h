#pragma once

#include <memory>
#include <string>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "flow/addorder": pays the cart's lines in K币 ({password, cartitem}). The request's
// `callback` gets the reply's order (a HistoryorderVO, or null when the reply holds none)
// after the server's yes; an error reply or a network failure ends the request through its
// `endList`, which the service layer calls. The password is never kept here.
class AddOrderCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "flow/addorder";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AddOrderCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
