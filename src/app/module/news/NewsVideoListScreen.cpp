#include "app/module/news/NewsVideoListScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"

namespace app {

namespace {
constexpr const char* kTitleTextId = "10000053";  // "视频新闻"
// The news home's tab the video category is opened from.
constexpr int kVideoTab = 1;
}  // namespace

NewsVideoListScreen::NewsVideoListScreen() : NewsArticleListScreen(kTitleTextId) {}

void NewsVideoListScreen::back() {
  if (backFunc_.isFunction()) {
    backFunc_.call();
    return;
  }
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN, platform::runtime::Value(kVideoTab));
}

}  // namespace app
