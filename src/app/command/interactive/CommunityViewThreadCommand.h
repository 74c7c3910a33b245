#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/viewthread": one page of a thread (`tid`, `page`, `num`, and the
// starter filter `authorid` on the starter's tab) into GameData.communityThemeVector:
// the thread's header first, then a record holding the page's posts.
class CommunityViewThreadCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/viewthread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityViewThreadCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
