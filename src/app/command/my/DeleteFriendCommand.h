#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FriendEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "friends/delmyfriends": removes the friends named by `fuids` (user ids joined by ","); the friends that remain (`myaccount.lists`) become GameData.friendVector.
// A reply without `myaccount` changes nothing; one whose `myaccount` has no `lists` empties the list.
class DeleteFriendCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::DELETE_MYFRIEND;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DeleteFriendCommand"; }

  std::shared_ptr<FriendEvent> event;
};

}  // namespace app
