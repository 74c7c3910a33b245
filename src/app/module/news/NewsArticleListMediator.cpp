/*
 * Drives a paging list: startList() binds the shared article data and installs request() as page
 * source, request() sends the list's page object as an event, and setList() puts the reply into
 * the list. The list is held weakly, so calls after it is gone do nothing.
 */
#include "app/module/news/NewsArticleListMediator.h"

#include "app/core/Data.h"
#include "app/event/NewsEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/utils/TypedList.h"

namespace app {

namespace {
constexpr const char* kNewsVector = "newsVector";
}  // namespace

NewsArticleListMediator::~NewsArticleListMediator() = default;

void NewsArticleListMediator::startList(const std::shared_ptr<BaseList>& list, int catid) {
  list_ = list;
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kNewsVector);
  if (!list) return;
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  // Request fields already on the list are kept; only catid is replaced, and a non-object value
  // gives way to a fresh object.
  Value fields = list->requestObj();
  if (!fields.isObject()) fields = Value::object();
  fields.set("catid", catid);
  list->setRequestObj(fields);
}

void NewsArticleListMediator::request() {
  if (auto list = list_.lock()) requestWith(list->pagePropertyObj());
}

void NewsArticleListMediator::requestWith(Value data) {
  dispatch(std::make_shared<NewsEvent>(NewsEvent::NEWS_LIST_EVENT, std::move(data)));
}

void NewsArticleListMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto articles = TypedList<NewsListSimpleVO>::from(value);
  if (!articles || articles->empty()) {
    // Clears rows left from the previous data, for instance another category's.
    list->setDataProvider(nullptr);
    return;
  }
  list->setDataProvider(collectionOf(articles));
}

void NewsArticleListMediator::destroy() {
  // The list is kept with its screen; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
  BaseMediator::destroy();
}

}  // namespace app
