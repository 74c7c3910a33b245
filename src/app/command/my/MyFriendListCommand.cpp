/*
 * Requests the friend list and passes a successful reply to storeFriendList, the same routine the
 * delete command uses, so both fill the list alike.
 */
#include "app/command/my/MyFriendListCommand.h"

#include "app/command/my/FriendListReply.h"
#include "app/net/Service.h"

namespace app {

void MyFriendListCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MyFriendListCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (isSuccessful) storeFriendList(data);
}

}  // namespace app
