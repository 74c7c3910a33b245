#pragma once

#include <string>

#include "app/module/news/NewsArticleListMediator.h"

namespace app {

// On each arrival of the video tab: the detail returns to this tab under
// "视频新闻", and page 1 of the video news (catid 2) is asked for; later pages
// come from the list's own pulls.
class NewsVideoScreenMediator : public NewsArticleListMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "NewsVideoScreenMediator"; }
};

}  // namespace app
