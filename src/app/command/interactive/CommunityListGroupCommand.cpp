/*
 * Requests a group's administrators and members and stores them together as one object rather than
 * as a vector of records.
 */
#include "app/command/interactive/CommunityListGroupCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupMemberVO.h"
#include "app/net/Service.h"

namespace app {

void CommunityListGroupCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityListGroupCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without `array` returns before the setter, so the stored members stay as
  // they were.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().gameData->setDriverGroupMemberVO(DriverGroupMemberVO::getInstanceByObject(data.get("array")));
}

}  // namespace app
