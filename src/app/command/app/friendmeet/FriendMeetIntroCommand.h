#pragma once

#include <memory>
#include <string>

#include "app/event/FriendMeetEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "pdl/index": the referral campaign's introduction (end date, rewards, rules and
// agreement), into GameData.friendMeetIntroVector as one new object per reply.
class FriendMeetIntroCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::FRIENDMEET_INTRO_INDEX;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "FriendMeetIntroCommand"; }

  std::shared_ptr<FriendMeetEvent> event;
};

}  // namespace app
