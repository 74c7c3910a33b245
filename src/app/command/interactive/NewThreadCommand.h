#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/newthread": a new thread of the editor (`fid`, `subject`, `message`, `picbit`,
// `clientip`). On success the request's `back` runs (the opener lists anew), then the
// server's "return" text shows as a tip.
class NewThreadCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/newthread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "NewThreadCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
