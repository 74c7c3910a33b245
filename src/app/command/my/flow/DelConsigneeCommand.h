#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "flow/delconsignee": removes one address ({address_id}); on success the reply's list
// is stored, without a notice.
class DelConsigneeCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::FLOW_DEL_CONSIGNEE;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DelConsigneeCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
