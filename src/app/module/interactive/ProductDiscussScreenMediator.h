#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class ProductDiscussScreen;

// The comments page's mediator: each arrival binds the comments, points the list's
// requests at the goods the hand-off record names and asks for page 1 again.
class ProductDiscussScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;
  void destroy() override;

  // "MALL_COMMENT_EVENT" with the list's page object.
  void request();
  // Null or empty gives the list no data; else the comments in reply order.
  void setList(const Value& value);

  std::string className() const override { return "ProductDiscussScreenMediator"; }

 private:
  std::weak_ptr<BaseList> list_;
};

}  // namespace app
