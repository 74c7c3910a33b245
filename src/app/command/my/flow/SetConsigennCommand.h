#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "flow/setconsignee": makes one address ({address_id}) the default. On success
// "默认地址修改成功" shows, then the reply's list with the server's marks is stored.
class SetConsigennCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::SET_DEFAULT_CONSIGNEE;
  static constexpr const char* kDefaultNotice = "默认地址修改成功";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "SetConsigennCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
