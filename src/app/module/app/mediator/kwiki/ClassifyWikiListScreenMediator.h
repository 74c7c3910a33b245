#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of the result list with screen data: a fresh query (no rows, page 1,
// a new request object) for the keyword of {keyWords} ("kwiki/search", the keyword as
// `searchtext` and as the title) or for a category ("kwiki/lists" with its `cid`, its
// name as the title). Without data it does nothing. A chosen entry opens in the entry
// screen.
class ClassifyWikiListScreenMediator : public BaseMediator {
 public:
  ~ClassifyWikiListScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // A missing or empty page is handed on as no data; otherwise the page's entries.
  void setList(const Value& value);

  std::string className() const override { return "ClassifyWikiListScreenMediator"; }

 private:
  void request();
  void onListChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
  bool search_ = false;
};

}  // namespace app
