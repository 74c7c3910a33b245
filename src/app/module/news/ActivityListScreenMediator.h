#pragma once

#include <string>

#include "app/module/news/NewsArticleListMediator.h"

namespace app {

// On each arrival of the activity list: the detail returns here under
// "市场活动", and page 1 of the activities (catid 10) is asked for.
class ActivityListScreenMediator : public NewsArticleListMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "ActivityListScreenMediator"; }
};

}  // namespace app
