#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of a sort tab's page: binds the goods list, asks for the
// category's goods in the page's order and listens to the rows. A selected
// row opens its product; the page on show also takes the replies to the
// reversals its tab sends.
class MallCommodityListScreenMediator : public BaseMediator {
 public:
  ~MallCommodityListScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list clears the rows; otherwise the goods in reply order.
  void setList(const Value& value);

  std::string className() const override { return "MallCommodityListScreenMediator"; }

 private:
  void onListChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
