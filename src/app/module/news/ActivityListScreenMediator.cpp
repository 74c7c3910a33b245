/*
 * Points the shared news state and the paging list at the market activities each time init() runs,
 * then leaves requests and display to the base mediator.
 */
#include "app/module/news/ActivityListScreenMediator.h"

#include "app/expand/BaseList.h"
#include "app/module/news/ActivityListScreen.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace {
constexpr const char* kDetailTitleId = "10000054";  // "市场活动"
constexpr int kActivityCatid = 10;
}  // namespace

void ActivityListScreenMediator::init(platform::display::Event&) {
  auto& locator = NewsModelLocator::getInstance();
  locator.newsBack = NewsModelLocator::BACK_ACTIVITY_LIST;
  locator.newsItemObj.set("title", AssetsManager::getInstance().getLanguage(kDetailTitleId));
  auto view = std::dynamic_pointer_cast<ActivityListScreen>(viewComponent());
  // Has to precede request(), which sends nothing until startList has stored a list; a missing
  // view passes null.
  startList(view ? view->list() : nullptr, kActivityCatid);
  request();
}

}  // namespace app
