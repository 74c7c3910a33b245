#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/favthread": one page (`page`, `num`) of the threads the member follows,
// into GameData.hotthreadDetailVector, each with its favourite id `favid`.
class MyPostCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/favthread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyPostCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
