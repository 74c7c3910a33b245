#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/FriendEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "friends/myfriends": the member's friends (`myaccount.lists`) into GameData.friendVector.
// A reply without `myaccount` changes nothing; one whose `myaccount` has no `lists` empties the list.
class MyFriendListCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::MYFRIEND_LIST;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyFriendListCommand"; }

  std::shared_ptr<FriendEvent> event;
};

}  // namespace app
