#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/outgroup": the member leaves group `fid`; the card after leaving replaces GameData.driverGroupView.
class CommunityOutGroupCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/outgroup";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityOutGroupCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
