#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/mygroup": the member's own groups (under "date"), into GameData.driverGroupVector.
class MyCircleCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/mygroup";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyCircleCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
