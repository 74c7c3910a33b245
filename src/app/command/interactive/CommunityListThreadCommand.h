#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/listthread": one page of a board's threads (`page`, `num`, `fid`,
// `authorid`, `userid` and a tab's order field) into
// GameData.communityThemeThreadVector, which the thread list, the group
// discussion and the post search all show.
class CommunityListThreadCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/listthread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityListThreadCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
