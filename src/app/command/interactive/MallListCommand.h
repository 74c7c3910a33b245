#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/lists": the goods of one category in one sort order, into GameData.mallProductVector.
class MallListCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/lists";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallListCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
