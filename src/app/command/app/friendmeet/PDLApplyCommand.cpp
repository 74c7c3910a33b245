/*
 * Sends the recommendation and ends a successful reply in one of two ways: with a result object
 * through the event's `back`, without one through a notice.
 */
#include "app/command/app/friendmeet/PDLApplyCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void PDLApplyCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value::object());
}

void PDLApplyCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  const Value result = data.get("array");
  if (!result.isObject()) {
    // Nothing to confirm and nothing that "again" could send: the form stays as it is.
    BottomTip::show(data.has("return") && data.get("return").isString() ? data.get("return").toString()
                                                                        : kNoResultNotice);
    // Leaving here keeps `back` from being called without a result.
    return;
  }
  // The callback travels in the event's own data, so it is read from there and not from the reply.
  const Value request = event ? event->data() : Value();
  const Value back = request.isObject() ? request.get("back") : Value();
  if (back.isFunction()) back({result});
}

}  // namespace app
