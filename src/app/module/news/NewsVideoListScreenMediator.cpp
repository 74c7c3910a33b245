/*
 * Opens a category list from the data its screen was shown with. Without a catid it starts the
 * list on category 1 and uses the plain request(); with one it starts that category and asks for a
 * short first page through requestWith(). Both paths end by copying the screen's title into the
 * shared newsItemObj, which VideoListItemRenderer hands to the detail screen.
 */
#include "app/module/news/NewsVideoListScreenMediator.h"

#include "app/expand/BaseList.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsVideoListScreen.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace {
constexpr const char* kVideoTitleId = "10000053";          // "视频新闻"
constexpr const char* kCareClassroomTitleId = "10000171";  // "爱车课堂"
constexpr int kOfficialCatid = 1;
constexpr int kVideoCatid = 2;
constexpr int kCareClassroomCatid = 4;
// The first page a caller's category opens with: a short preview, not a full page.
constexpr int kFirstPageSize = 6;
}  // namespace

void NewsVideoListScreenMediator::init(platform::display::Event&) {
  auto view = std::dynamic_pointer_cast<NewsVideoListScreen>(viewComponent());
  if (!view) return;
  auto& locator = NewsModelLocator::getInstance();
  const Value data = view->data();
  const Value back = data.get("back");
  // The back function holds for this showing only.
  view->setBackFunc(back.isFunction() ? back : Value::null());

  // A missing and a null catid are treated alike, so toInt32() below sees only a value that was
  // given.
  if (!data.has("catid") || data.get("catid").isNullish()) {
    startList(view->list(), kOfficialCatid);
    request();
    locator.newsItemObj.set("title", view->title());
    return;
  }
  const int catid = data.get("catid").toInt32();
  startList(view->list(), catid);
  if (catid == kVideoCatid) {
    locator.newsBack = NewsModelLocator::BACK_VIDEO_LIST;
    view->setTitle(AssetsManager::getInstance().getLanguage(kVideoTitleId));
  } else if (catid == kCareClassroomCatid) {
    view->setTitle(AssetsManager::getInstance().getLanguage(kCareClassroomTitleId));
  }
  requestWith(Value::object({{"catid", catid}, {"page", 1}, {"num", kFirstPageSize}}));
  // Read after setTitle(), so the detail gets this category's title; copied earlier, it would
  // carry the previous one.
  locator.newsItemObj.set("title", view->title());
}

}  // namespace app
