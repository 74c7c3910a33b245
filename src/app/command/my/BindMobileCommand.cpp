#include "app/command/my/BindMobileCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void BindMobileCommand::execute() {
  const Value data = event ? event->data() : Value();
  closef_ = data.get("closef");
  // The request is a copy without the callback: the sender's object stays as it was.
  Value request = data.isObject() ? data.clone() : Value::object();
  request.remove("closef");
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void BindMobileCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  BottomTip::show(kDoneNotice);
  if (closef_.isFunction()) closef_.call();
  closef_ = Value();
}

}  // namespace app
