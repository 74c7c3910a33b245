#include "app/command/my/CheckingCommand.h"

#include "app/command/my/LoginCommand.h"
#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void CheckingCommand::execute() {
  Value request = event && event->data().isObject() ? event->data() : Value::object();
  // The device token travels with the check so that the server can address this device.
  Data::getInstance().appData.appToken().forEach([&](const std::string& key, const Value& v) { request.set(key, v); });
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void CheckingCommand::result(bool isSuccessful, const Value& data) {
  // Only the server's refusal ends the saved login; silence or a reply it cannot use keeps it.
  if (!isSuccessful) {
    Data::getInstance().endSavedSession();
    return;
  }
  // A reply without the pair is no login: the saved one stays for a later check.
  if (!Data::getInstance().storeSession(data)) {
    BottomTip::show(std::string(LoginCommand::kFailedText));
    return;
  }
  // Straight to the local store: the picture cache has nothing to do with a check.
  Data::getInstance().saveGameData();
}

}  // namespace app
