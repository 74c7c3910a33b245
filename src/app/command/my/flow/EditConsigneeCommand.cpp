/*
 * Sends the edited address, then stores the returned list and confirms with a notice; a failed
 * request does neither.
 */
#include "app/command/my/flow/EditConsigneeCommand.h"

#include "app/command/my/flow/MyFlowConsigneeCommand.h"
#include "app/expand/BottomTip.h"
#include "app/net/Service.h"
#include "app/themes/AssetsManager.h"

namespace app {

using platform::runtime::Value;

void EditConsigneeCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void EditConsigneeCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  MyFlowConsigneeCommand::storeAddresses(data);
  // The text is looked up by its id when the reply arrives, not fixed in the code.
  BottomTip::show(AssetsManager::getInstance().getLanguage(kEditedTextId));
}

}  // namespace app
