/*
 * Sends the event's data again if it is an object, and on success puts the reply's `array` in the
 * shared pdlObj.
 */
#include "app/command/app/friendmeet/PDLAgainCommand.h"

#include "app/module/app/mediator/AppModelLocator.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void PDLAgainCommand::execute() {
  const Value kept = event ? event->data() : Value();
  // Without a kept result there is nothing to send again.
  if (!kept.isObject()) return;
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), kept);
}

void PDLAgainCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  const Value result = data.get("array");
  // A success without a result object keeps the earlier one in pdlObj.
  if (result.isObject()) AppModelLocator::getInstance().pdlObj = result;
}

}  // namespace app
