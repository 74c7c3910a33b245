/*
 * Declares the request for hot driver groups: execute() sends the event's data, and result()
 * replaces the stored list only when a successful reply holds `array`.
 */
#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/hotgroup": the hot driver groups, into GameData.driverGroupVector.
class CommunityHotGroupCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/hotgroup";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityHotGroupCommand"; }

  // May be null; execute() then sends a default Value in place of the event's data.
  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
