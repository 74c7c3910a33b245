#pragma once

#include <memory>
#include <string>

#include "app/event/NewsEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "news/lists": one page of articles of a category (`page`, `num`, `catid`)
// into GameData.newsVector, which every news list shows.
class NewsListCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "news/lists";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "NewsListCommand"; }

  std::shared_ptr<NewsEvent> event;
};

}  // namespace app
