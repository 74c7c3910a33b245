/*
 * Sends the request, then on success shows the server's text and calls back the requester.
 */
#include "app/command/interactive/MallCollectCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

void MallCollectCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MallCollectCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  if (data.has("return")) BottomTip::show(data.get("return").toString());
  // The function comes from the request, not the reply; without an event nothing is called.
  const auto back = event ? event->data().get("back") : platform::runtime::Value();
  if (back.isFunction()) back.call({});
}

}  // namespace app
