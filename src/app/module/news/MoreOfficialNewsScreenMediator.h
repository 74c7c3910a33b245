#pragma once

#include <string>

#include "app/module/news/NewsArticleListMediator.h"

namespace app {

// On each arrival of the more-official-news list: the detail returns here
// under "官方新闻", and page 1 of the official news (catid 1) is asked for.
class MoreOfficialNewsScreenMediator : public NewsArticleListMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "MoreOfficialNewsScreenMediator"; }
};

}  // namespace app
