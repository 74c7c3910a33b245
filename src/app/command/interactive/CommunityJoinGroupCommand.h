#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/joingroup": the member joins group `fid`; the card after joining replaces GameData.driverGroupView.
class CommunityJoinGroupCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/joingroup";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityJoinGroupCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
