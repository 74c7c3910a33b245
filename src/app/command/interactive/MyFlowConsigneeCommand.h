#pragma once

#include <memory>
#include <string>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "flow/consignee": the member's consignee addresses into GameData.myFlowVector (a
// missing or empty `array` gives an empty list).
class MyFlowConsigneeCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "flow/consignee";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyFlowConsigneeCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
