/*
 * Sends a new address and, on success, stores the returned list through MyFlowConsigneeCommand
 * before telling the user.
 */
#include "app/command/my/flow/AddConsigneeCommand.h"

#include "app/command/my/flow/MyFlowConsigneeCommand.h"
#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void AddConsigneeCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AddConsigneeCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Storing comes before `closef`, so whatever the callback shows can already read the new list.
  MyFlowConsigneeCommand::storeAddresses(data);
  BottomTip::show(kAddedNotice);
  const Value closef = event ? event->data().get("closef") : Value();
  if (closef.isFunction()) closef.call({});
}

}  // namespace app
