#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "activity/cate": the categories of driver activities, into GameData.communityHotCateVector
// (the property the forum's hot categories share).
class DriverActivityCateCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "activity/cate";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DriverActivityCateCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
