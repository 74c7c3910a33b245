/*
 * Points the shared news state at the video tab, then starts its list and requests the articles.
 * The way back and the title are written on each arrival because other news pages, such as the
 * category list, write the same fields.
 */
#include "app/module/news/NewsVideoScreenMediator.h"

#include "app/expand/BaseList.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsVideoScreen.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace {
constexpr const char* kDetailTitleId = "10000060";  // "视频新闻"
constexpr int kVideoCatid = 2;
}  // namespace

void NewsVideoScreenMediator::init(platform::display::Event&) {
  auto& locator = NewsModelLocator::getInstance();
  locator.newsBack = NewsModelLocator::BACK_VIDEO_TAB;
  auto view = std::dynamic_pointer_cast<NewsVideoScreen>(viewComponent());
  startList(view ? view->list() : nullptr, kVideoCatid);
  locator.newsItemObj.set("title", AssetsManager::getInstance().getLanguage(kDetailTitleId));
  request();
}

}  // namespace app
