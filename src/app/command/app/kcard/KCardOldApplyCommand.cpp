/*
 * Sends the replacement request; a refusal ends in a message at most, while a success returns
 * through the form's callback, shows the notice and refreshes the list.
 */
#include "app/command/app/kcard/KCardOldApplyCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app {

using platform::runtime::Value;

void KCardOldApplyCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value());
}

void KCardOldApplyCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) {
    const Value msg = data.get("error").get("msg");
    if (msg.isString() && !msg.asString().empty()) BottomTip::show(msg.asString());
    // Leaving here keeps `back` from running, so a refusal does not trigger the form's return step
    // or a new list request.
    return;
  }
  if (const Value back = event ? event->data().get("back") : Value(); back.isFunction()) back.call();
  BottomTip::show("补卡成功");
  // The new card replaces the voided one in the member's list.
  MvcEventDispatcher::dispatch(std::make_shared<KCardEvent>(KCardEvent::INDEX_EVENT));
}

}  // namespace app
