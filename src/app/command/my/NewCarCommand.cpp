/*
 * Sends the registration form, or an empty object when the event holds none, and reacts only to
 * success.
 */
#include "app/command/my/NewCarCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void NewCarCommand::execute() {
  Value request = event && event->data().isObject() ? event->data() : Value::object();
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void NewCarCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  BottomTip::show("注册成功");
  // `back` is read from the event at reply time, so the event must keep its data until then.
  const Value back = event ? event->data().get("back") : Value();
  if (back.isFunction()) back.call();
}

}  // namespace app
