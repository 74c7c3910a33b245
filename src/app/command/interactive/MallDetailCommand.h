#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/detail": one product ({pid}); the reply's `array` is that one product's record, not a
// list, and becomes GameData.mallProductDetailVO. A reply without it gives an empty product.
class MallDetailCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/detail";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallDetailCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
