/*
 * Declares the server command that fetches the hot goods.
 */
#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/hot": the mall's hot goods, into GameData.mallCommodityVector.
class MallHotCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/hot";

  // Passes on shared_from_this(), so a shared_ptr must already own the command when this is
  // called.
  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallHotCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
