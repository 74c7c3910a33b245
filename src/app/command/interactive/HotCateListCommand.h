#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/listcatethread": one page of a hot category's threads into
// GameData.communityThemeThreadVector. The thread list sends the request
// fields (tid, name, page, num and its tab's orderpost or isdigest) as they are.
class HotCateListCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/listcatethread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "HotCateListCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
