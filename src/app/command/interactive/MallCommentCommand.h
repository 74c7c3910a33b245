#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/comment": one page of a product's comments ({page, num, pid}) into
// GameData.mallProductCommentVector; a reply without `array` stores nothing.
class MallCommentCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/comment";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallCommentCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
