/*
 * Requests the points record with the event's data and replaces the stored record only when the
 * request succeeded.
 */
#include "app/command/my/LogAccountCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/my/AccountLogVO.h"
#include "app/net/Service.h"

namespace app {

void LogAccountCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void LogAccountCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // The key is not tested first, so getInstanceByObject also receives whatever a reply without
  // `array` yields.
  Data::getInstance().gameData->setAccountLogVO(AccountLogVO::getInstanceByObject(data.get("array")));
}

}  // namespace app
