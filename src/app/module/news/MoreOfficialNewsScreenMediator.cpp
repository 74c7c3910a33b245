/*
 * Points the shared news state and the paging list at the official news each time init() runs,
 * then leaves requests and display to the base mediator.
 */
#include "app/module/news/MoreOfficialNewsScreenMediator.h"

#include "app/expand/BaseList.h"
#include "app/module/news/MoreOfficialNewsScreen.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace {
constexpr const char* kDetailTitleId = "10000059";  // "官方新闻"
constexpr int kOfficialCatid = 1;
}  // namespace

void MoreOfficialNewsScreenMediator::init(platform::display::Event&) {
  auto& locator = NewsModelLocator::getInstance();
  locator.newsBack = NewsModelLocator::BACK_MORE_OFFICIAL;
  locator.newsItemObj.set("title", AssetsManager::getInstance().getLanguage(kDetailTitleId));
  auto view = std::dynamic_pointer_cast<MoreOfficialNewsScreen>(viewComponent());
  // Stores the list and its category, which request() reads next; without a view the list is null
  // and nothing is requested.
  startList(view ? view->list() : nullptr, kOfficialCatid);
  request();
}

}  // namespace app
