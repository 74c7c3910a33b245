#pragma once

#include <memory>
#include <string>

#include "app/event/NewsEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "news/activity": the latest market activities into GameData.newsActivityVector.
// It sends no fields of the event's, so no re-apply functions reach the server client.
class ActivityCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "news/activity";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "ActivityCommand"; }

  std::shared_ptr<NewsEvent> event;
};

}  // namespace app
