#pragma once

#include <string>

#include "app/module/news/NewsArticleListScreen.h"

namespace app {

// The full list of official news ("MORE_NEWS_OFFICIAL_SCREEN"), opened by the official page's "更多 >"; back leads to
// the news home.
class MoreOfficialNewsScreen : public NewsArticleListScreen {
 public:
  MoreOfficialNewsScreen();

  void back() override;

  std::string className() const override { return "MoreOfficialNewsScreen"; }
};

}  // namespace app
