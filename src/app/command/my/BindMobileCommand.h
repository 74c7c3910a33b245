#pragma once

#include <memory>
#include <string>

#include "app/event/UserInfoEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "login/bindmobile": binds the typed number to the member with the SMS code. The
// event's `closef` stays on the device; on success the notice "绑定成功" shows and
// `closef` runs (the binding panel's close-after-success). The member record is not
// touched: its `mobile` comes with the next login or session check.
class BindMobileCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::BIND_MOBILE;
  static constexpr const char* kDoneNotice = "绑定成功";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "BindMobileCommand"; }

  std::shared_ptr<UserInfoEvent> event;

 private:
  platform::runtime::Value closef_;
};

}  // namespace app
