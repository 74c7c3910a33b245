#pragma once

#include <memory>
#include <string>

#include "app/event/NewsEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "news/recommend": the news carousel's pictures into GameData.homeImgList.
// It sends the event's data as it is: one NEWS_OFFICIAL_EVENT runs the official
// list's command and then the carousel's, with one data object.
class RecommendCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "news/recommend";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "RecommendCommand"; }

  std::shared_ptr<NewsEvent> event;
};

}  // namespace app
