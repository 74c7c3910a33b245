#pragma once

#include <memory>
#include <string>

#include "app/event/FriendMeetEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "pdl/again": sends the kept application result again; a successful reply's result
// takes its place in AppModelLocator.pdlObj.
class PDLAgainCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::PDL_AGAIN;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "PDLAgainCommand"; }

  std::shared_ptr<FriendMeetEvent> event;
};

}  // namespace app
