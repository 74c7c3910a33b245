/*
 * Sends the registration form, or an empty object when there is none, and answers both outcomes
 * with a notice where there is something to say.
 */
#include "app/command/my/RegisterCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void RegisterCommand::execute() {
  Value request = event && event->data().isObject() ? event->data() : Value::object();
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void RegisterCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) {
    if (data.has("error")) {
      const Value msg = data.get("error").get("msg");
      // A missing or empty `msg` is skipped, so no blank notice appears.
      if (!msg.isNullish() && !msg.toString().empty()) BottomTip::show(msg.toString());
    }
    return;
  }
  BottomTip::show("注册成功");
  // Read from the event only now, so the event must stay set until the reply.
  const Value closef = event ? event->data().get("closef") : Value();
  if (closef.isFunction()) closef.call();
}

}  // namespace app
