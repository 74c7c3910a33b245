#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "flow/addconsignee": a new consignee address from the add-address panel. On success
// the reply's list is stored, "添加成功" shows and the request's `closef` (which stays
// on the device) closes the panel.
class AddConsigneeCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::FLOW_ADD_CONSIGNEE;
  static constexpr const char* kAddedNotice = "添加成功";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AddConsigneeCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
