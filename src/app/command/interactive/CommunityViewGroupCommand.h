/*
 * Declares the request for one group's card, which result() stores when a successful reply holds
 * `array`.
 */
#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/viewgroup": the card of group `fid`, into GameData.driverGroupView.
class CommunityViewGroupCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/viewgroup";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityViewGroupCommand"; }

  // Must keep its data until the reply: result() takes the group's `fid` from it, and works on a
  // default Value when it is null.
  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
