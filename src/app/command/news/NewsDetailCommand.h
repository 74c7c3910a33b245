#pragma once

#include <memory>
#include <string>

#include "app/event/NewsEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "news/detail": one article by its `aid` into GameData.currentNewsDetail, which
// the article detail shows.
class NewsDetailCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "news/detail";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "NewsDetailCommand"; }

  std::shared_ptr<NewsEvent> event;
};

}  // namespace app
