/*
 * Requests an SMS code with the event's data as given; success brings up a notice, failure does
 * nothing here, and the reply's content is not used.
 */
#include "app/command/my/MobileMsgCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void MobileMsgCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value());
}

void MobileMsgCommand::result(bool isSuccessful, const Value&) {
  if (isSuccessful) BottomTip::show("验证码已发送");
}

}  // namespace app
