/*
 * Sends the address to remove and lets MyFlowConsigneeCommand store the list that comes back;
 * after a failure the stored addresses stay as they were.
 */
#include "app/command/my/flow/DelConsigneeCommand.h"

#include "app/command/my/flow/MyFlowConsigneeCommand.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void DelConsigneeCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void DelConsigneeCommand::result(bool isSuccessful, const Value& data) {
  if (isSuccessful) MyFlowConsigneeCommand::storeAddresses(data);
}

}  // namespace app
