#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// What the mediators of every paging article list share: the list shows the
// shared GameData.newsVector (the list on show binds it, the newest binding
// wins) and asks for its pages of one category through "NEWS_LIST_EVENT".
class NewsArticleListMediator : public BaseMediator {
 public:
  ~NewsArticleListMediator() override;

  // Dispatches "NEWS_LIST_EVENT" with the list's page object: `page`, `num`,
  // `endList` and the list's request fields (`catid`). The list's page source.
  void request();
  // Null or an empty list gives the list null, else the articles in reply order.
  void setList(const Value& value);

  void destroy() override;

  std::string className() const override { return "NewsArticleListMediator"; }

 protected:
  // Binds setList to "newsVector", restarts the list's paging at page 1 with
  // request() as its page source, and makes `catid` its category.
  void startList(const std::shared_ptr<BaseList>& list, int catid);
  // Dispatches "NEWS_LIST_EVENT" with `data` as it is.
  void requestWith(Value data);

 private:
  std::weak_ptr<BaseList> list_;
};

}  // namespace app
