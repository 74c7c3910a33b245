#include "app/module/news/ActivityListScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"

namespace app {

namespace {
constexpr const char* kTitleTextId = "10000054";  // "市场活动"
// The news home's tab this list was opened from.
constexpr int kActivityTab = 2;
}  // namespace

ActivityListScreen::ActivityListScreen() : NewsArticleListScreen(kTitleTextId) {}

void ActivityListScreen::back() {
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN,
                                      platform::runtime::Value(kActivityTab));
}

}  // namespace app
