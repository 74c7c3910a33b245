#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/cate": the mall's categories with their sub-categories, into GameData.mallCateVector.
class MallCateCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/cate";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallCateCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
