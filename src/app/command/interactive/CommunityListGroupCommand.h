#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/listgroup": the administrators and members of group `fid`, into GameData.driverGroupMemberVO.
class CommunityListGroupCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/listgroup";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityListGroupCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
