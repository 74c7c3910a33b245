#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/forum": the board tree ({status: 1}) or the driver-group category
// tree ({status: 3}) into GameData.communityForumVector. The tree comes under
// "date", not "array".
class CommunityForumCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/forum";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityForumCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
