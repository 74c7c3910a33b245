/*
 * Sends the chosen default address and, on success, shows the notice and replaces the whole stored
 * list, so no local record has its default mark changed by hand.
 */
#include "app/command/my/flow/SetConsigennCommand.h"

#include "app/command/my/flow/MyFlowConsigneeCommand.h"
#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void SetConsigennCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void SetConsigennCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  BottomTip::show(kDefaultNotice);
  MyFlowConsigneeCommand::storeAddresses(data);
}

}  // namespace app
