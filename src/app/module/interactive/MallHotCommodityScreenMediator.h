#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of the hot goods page: binds the hot goods, asks for them and
// listens to the grid. A selected tile opens its product, with the hand-off
// record set for the product screen (the way back is the product's own).
class MallHotCommodityScreenMediator : public BaseMediator {
 public:
  ~MallHotCommodityScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or an empty list empties the grid; otherwise the goods in reply order.
  void setList(const Value& value);

  std::string className() const override { return "MallHotCommodityScreenMediator"; }

 private:
  void onListChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
