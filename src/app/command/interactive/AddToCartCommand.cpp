/*
 * Sends the cart request and, on success, runs the `callback` found in the same event's data; the
 * reply's content is not read.
 */
#include "app/command/interactive/AddToCartCommand.h"

#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void AddToCartCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AddToCartCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful || !event) return;
  const Value callback = event->data().get("callback");
  // The callback is optional: a request without one ends here with nothing further to do.
  if (callback.isFunction()) callback.call({});
}

}  // namespace app
