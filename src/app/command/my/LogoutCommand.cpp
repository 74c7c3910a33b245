#include "app/command/my/LogoutCommand.h"

#include "app/core/Data.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void LogoutCommand::execute() {
  Value request = event && event->data().isObject() ? event->data() : Value::object();
  if (const Value back = request.get("back"); back.isFunction()) back_ = back;
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void LogoutCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  Data::getInstance().endSession();
  // A refused action of the member who left must not go out under the next member's login.
  ResponseErrorManager::getInstance().clearRememberedAction();
  if (back_.isFunction()) back_({});
}

}  // namespace app
