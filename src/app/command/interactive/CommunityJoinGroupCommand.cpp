/*
 * Sends the join request, then stores the group card from the reply and confirms the joining to
 * the member; a refusal shows the server's message instead.
 */
#include "app/command/interactive/CommunityJoinGroupCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupViewVO.h"
#include "app/net/Service.h"

namespace app {

void CommunityJoinGroupCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityJoinGroupCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) {
    // Only a non-empty string is shown, so a failure without a message adds no tip here.
    if (const auto msg = data.get("error").get("msg"); msg.isString() && !msg.asString().empty())
      BottomTip::show(msg.asString());
    return;
  }
  // The notice goes with the new card only: a reply without one changed nothing the member sees.
  if (!data.has("array")) return;
  // The group's `fid` is taken from the request, not from the reply, so the event must still hold
  // it when the reply arrives.
  const platform::runtime::Value request = event ? event->data() : platform::runtime::Value();
  Data::getInstance().gameData->setDriverGroupView(
      DriverGroupViewVO::forGroup(data.get("array"), request.get("fid").toInt32()));
  BottomTip::show("加入圈子成功");
}

}  // namespace app
