#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/listcart": the member's cart. A reply with an `array` gives the server's totals to
// InteractiveModelLocator.myShoppingCartVO and the lines to GameData.mallShoppingCartVector;
// a reply without one stores nothing.
class MallListCartCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/listcart";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  // Stores a cart reply's `array` ([{products}, {total_goods_price}, {total_integral}]): the
  // totals into the locator's record and the lines (none: an empty list) into the data store.
  static void storeCart(const platform::runtime::Value& array);

  std::string className() const override { return "MallListCartCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
