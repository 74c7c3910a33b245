#pragma once

#include <string>

#include "app/module/news/NewsArticleListScreen.h"

namespace app {

// The list of market activities ("ACTIVTY_LIST_SCREEN"), opened by the activity tab's "更多 >"; back leads to the news
// home's activity tab.
class ActivityListScreen : public NewsArticleListScreen {
 public:
  ActivityListScreen();

  void back() override;

  std::string className() const override { return "ActivityListScreen"; }
};

}  // namespace app
