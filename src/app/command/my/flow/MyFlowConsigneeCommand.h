#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "flow/consignee": the member's consignee addresses into GameData.myFlowVector. Every
// address action answers with the whole list, and each of their commands stores it
// the same way (storeAddresses). On a failed request nothing changes: the server
// client has shown the error.
class MyFlowConsigneeCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::FLOW_CONSIGNEE;

  // The reply's `array` of addresses (none or an empty one: an empty list) into
  // GameData.myFlowVector, in the order of the reply.
  static void storeAddresses(const platform::runtime::Value& reply);

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyFlowConsigneeCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
