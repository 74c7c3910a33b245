#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "activity/index": the latest driver activities (or, with `atype`, `page` and `num`,
// one page of a category's), into GameData.driverActiveVector.
class DriverActivityCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "activity/index";

  // Sends the latest request for activities once more, as it was asked (by the same page,
  // for the same category page), after a sign-up changed what it lists; nothing before a first one.
  static void requestAgain();

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DriverActivityCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
