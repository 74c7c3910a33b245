#pragma once

#include <memory>
#include <string>

#include "app/event/NewsEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "news/index": the latest official news titles into GameData.newsOfficialVector.
// It sends the event's data as it is: one NEWS_OFFICIAL_EVENT runs the official
// list's command and then the carousel's, with one data object.
class OfficialCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "news/index";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "OfficialCommand"; }

  std::shared_ptr<NewsEvent> event;
};

}  // namespace app
