/*
 * Sends the friends to remove and, on success, hands the reply to storeFriendList, which replaces
 * the stored list; a failed request leaves that list alone.
 */
#include "app/command/my/DeleteFriendCommand.h"

#include "app/command/my/FriendListReply.h"
#include "app/net/Service.h"

namespace app {

void DeleteFriendCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void DeleteFriendCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (isSuccessful) storeFriendList(data);
}

}  // namespace app
