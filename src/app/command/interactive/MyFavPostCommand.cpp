/*
 * Sends the thread to add and shows a tip: a fixed notice on success, the server's message on
 * failure.
 */
#include "app/command/interactive/MyFavPostCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

void MyFavPostCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MyFavPostCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (isSuccessful) {
    BottomTip::show(kDoneNotice);
    return;
  }
  // Without an error object holding `msg`, the failure shows no tip from here.
  const auto error = data.get("error");
  if (error.isObject() && error.has("msg")) BottomTip::show(error.get("msg").toString());
}

}  // namespace app
