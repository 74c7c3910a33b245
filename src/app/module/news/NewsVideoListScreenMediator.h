#pragma once

#include <string>

#include "app/module/news/NewsArticleListMediator.h"

namespace app {

// On each arrival of the category list: takes the category and the back
// function from the screen's data, sets the title and the detail's way back
// for it, and asks for a first page of at most 6 articles.
class NewsVideoListScreenMediator : public NewsArticleListMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "NewsVideoListScreenMediator"; }
};

}  // namespace app
