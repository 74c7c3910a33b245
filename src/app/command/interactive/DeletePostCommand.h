#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/delfavthread": stops following the favourites `favids` (joined by ","); the
// server's "return" text shows as a tip and the remaining list, when the reply holds
// it, goes into GameData.hotthreadDetailVector.
class DeletePostCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/delfavthread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DeletePostCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
