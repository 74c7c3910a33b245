#pragma once

#include <string>

#include "app/module/news/NewsArticleListScreen.h"
#include "platform/base/Value.h"

namespace app {

// The article list of one category ("NEWS_VIDEO_LIST_SCREEN"): video news
// from the video tab, the care classroom from the application tab. Its data
// is {catid, back}; `back`, when given, is what its back does for that
// showing, else back leads to the news home's video tab.
class NewsVideoListScreen : public NewsArticleListScreen {
 public:
  NewsVideoListScreen();

  void back() override;

  // The back function handed with the current showing's data, or null.
  const platform::runtime::Value& backFunc() const { return backFunc_; }
  void setBackFunc(platform::runtime::Value fun) { backFunc_ = std::move(fun); }

  std::string className() const override { return "NewsVideoListScreen"; }

 private:
  platform::runtime::Value backFunc_ = platform::runtime::Value::null();
};

}  // namespace app
