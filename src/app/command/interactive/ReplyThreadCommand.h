#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/replythread": a reply of the editor (`fid`, `tid`, `subject`, `message`,
// `picbit`, `clientip`). On success the request's `back` runs (the thread lists anew),
// then the server's "return" text shows as a tip.
class ReplyThreadCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/replythread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "ReplyThreadCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
