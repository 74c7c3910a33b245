/*
 * Sends the event's data and confirms with a notice on success; the reply's content is not read,
 * and a failure shows nothing from here.
 */
#include "app/command/app/kcard/KCardPhoneMsgCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void KCardPhoneMsgCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value());
}

void KCardPhoneMsgCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  BottomTip::show("短信已发送");
}

}  // namespace app
