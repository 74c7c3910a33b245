#pragma once

#include <memory>
#include <string>

#include "app/event/FlowEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "flow/historyorder": one page of the member's orders ({page, num, time?}) into
// GameData.historyorderList; a reply without `array` is an empty page.
class HistoryorderCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "flow/historyorder";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "HistoryorderCommand"; }

  std::shared_ptr<FlowEvent> event;
};

}  // namespace app
