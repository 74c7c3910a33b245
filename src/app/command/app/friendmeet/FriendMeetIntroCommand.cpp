/*
 * Requests the campaign's introduction and sets the record built from a successful reply in the
 * shared GameData.
 */
#include "app/command/app/friendmeet/FriendMeetIntroCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/FriendMeetIntroVO.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void FriendMeetIntroCommand::execute() {
  // Without an event an empty object is sent, not a default Value.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value::object());
}

void FriendMeetIntroCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful || !data.has("array")) return;
  auto intro = FriendMeetIntroVO::getInstanceByObject(data.get("array"));
  // When no record could be built, the earlier introduction stays in place.
  if (!intro) return;
  Data::getInstance().gameData->setFriendMeetIntroVector(intro);
}

}  // namespace app
