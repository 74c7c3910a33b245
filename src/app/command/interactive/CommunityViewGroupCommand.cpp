/*
 * Requests a group's card and stores it, noting which request it answers.
 */
#include "app/command/interactive/CommunityViewGroupCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupViewVO.h"
#include "app/net/Service.h"

namespace app {

void CommunityViewGroupCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityViewGroupCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful || !data.has("array")) return;
  // Both steps below need the request: noteAnswer() gets it whole, and forGroup() gets its `fid`,
  // which is not read from the reply.
  const platform::runtime::Value request = event ? event->data() : platform::runtime::Value();
  // The note comes before the setter, so it is in place when the card is replaced.
  Data::getInstance().noteAnswer("driverGroupView", request);
  Data::getInstance().gameData->setDriverGroupView(
      DriverGroupViewVO::forGroup(data.get("array"), request.get("fid").toInt32()));
}

}  // namespace app
