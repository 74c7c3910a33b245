#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "flow/ediconsignee": the changed fields of one of the member's addresses. On success
// the reply's list is stored and the notice of language text 10000232 shows.
class EditConsigneeCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::FLOW_EDIT_CONSIGNEE;
  static constexpr const char* kEditedTextId = "10000232";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "EditConsigneeCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
