#include "app/command/my/CheckingCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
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
  if (!data.has("passkey") || !data.has("uid")) return;
  auto& store = Data::getInstance().gameData;
  store->setPassKey(data.get("passkey"));
  store->setUid(data.get("uid"));
  store->setRoleVO(RoleVO::getInstanceByObject(data));
  Data::getInstance().saveGameData();
}

}  // namespace app
