#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/fav": adds a thread to the member's favourite posts ({tid,
// description, userid}) and tells the member how it went.
class MyFavPostCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/fav";
  static constexpr const char* kDoneNotice = "添加关注帖子成功";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MyFavPostCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
