/*
 * Gives the shared article list screen its title id for official news, and returns to the news
 * home without a tab value.
 */
#include "app/module/news/MoreOfficialNewsScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"

namespace app {

namespace {
constexpr const char* kTitleTextId = "11000001";
}  // namespace

MoreOfficialNewsScreen::MoreOfficialNewsScreen() : NewsArticleListScreen(kTitleTextId) {}

void MoreOfficialNewsScreen::back() { UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN); }

}  // namespace app
