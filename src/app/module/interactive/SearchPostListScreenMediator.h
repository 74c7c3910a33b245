#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class SearchPostListScreen;

// The search results' mediator, made for each visit: binds the shared thread list,
// searches for the stored keywords, and opens a tapped result once.
class SearchPostListScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or empty empties the list (without the empty-list label); else the threads in reply order.
  void setList(const Value& value);

  std::string className() const override { return "SearchPostListScreenMediator"; }

 private:
  std::shared_ptr<SearchPostListScreen> view() const;
  void stopListening();
  void onChange(platform::display::Event& e);

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
