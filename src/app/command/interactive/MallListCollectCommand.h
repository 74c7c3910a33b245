#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/listcollect": one page of the member's favourite goods ({page, num}) into
// GameData.mallProductVector, which the goods list of a category shares; a missing `array` is none.
class MallListCollectCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/listcollect";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallListCollectCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
