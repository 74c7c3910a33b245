#include "app/command/my/ResetpwdCommand.h"

#include "app/expand/BottomTip.h"
#include "app/module/my/LoginPanel.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void ResetpwdCommand::execute() {
  Value request = event && event->data().isObject() ? event->data() : Value::object();
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void ResetpwdCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  BottomTip::show("重置密码成功");
  // The recovery panel leaves the one top place first, so that the login panel can take it.
  const Value back = event ? event->data().get("back") : Value();
  if (back.isFunction()) back.call();
  LoginPanel::show();
}

}  // namespace app
