/*
 * Builds the video tab as a title bar over a list of VideoListItemRenderer rows and lays the list
 * out below the bar. The bar's button leads to the category list with catid 2.
 * NewsVideoScreenMediator starts the list and requests its articles on each arrival.
 */
#include "app/module/news/NewsVideoScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/TitleBarSprite.h"
#include "app/module/news/VideoListItemRenderer.h"
#include "app/themes/AssetsManager.h"

namespace app {

using platform::runtime::Value;

namespace {
constexpr const char* kSectionTitle = "最新视频";
constexpr const char* kDetailTitleId = "10000060";  // "视频新闻"
constexpr int kVideoCatid = 2;
}  // namespace

NewsVideoScreen::NewsVideoScreen() = default;
NewsVideoScreen::~NewsVideoScreen() = default;

void NewsVideoScreen::initialize() {
  titleText_ = std::make_shared<TitleBarSprite>();
  titleText_->setdata(kSectionTitle, [this] { showVideoList(); });
  addChild(titleText_);
  // A fresh object replaces the shared one, so an aid left by an earlier tap goes too; later code
  // only sets keys on it.
  NewsModelLocator::getInstance().newsItemObj =
      Value::object({{"title", AssetsManager::getInstance().getLanguage(kDetailTitleId)}});
  addList(nullptr, [] { return std::make_shared<VideoListItemRenderer>(); }, nullptr, true);
  TabScreen::initialize();
}

void NewsVideoScreen::draw() {
  TabScreen::draw();
  // The list lies under the title bar, not under a header.
  if (!_list) return;
  // Set after TabScreen::draw() so these values stand last. With newsHeight() at 800 the list runs
  // from 80 and is 720 high.
  _list->setY(kTitleBarHeight);
  _list->setHeight(newsHeight() - kTitleBarHeight);
}

void NewsVideoScreen::showVideoList() {
  UIManager::getInstance().showScreen(ScreenName::NEWS_VIDEO_LIST_SCREEN,
                                      Value::object({{"catid", kVideoCatid}}));
}

}  // namespace app
