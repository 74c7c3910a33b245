/*
 * Builds the cart replies and screen lookups that cart and checkout tests share on top of
 * ProductFixture. openCart shows the cart, answers its listing request with cartReply and waits
 * for the totals; from then on cart(), rows() and totalLabel() read the screen on show, and
 * checkout() does so once the flow has moved on. Addresses can skip the network, since
 * storeAddresses writes them straight into the store.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ProductFixture.h"
#include "app/model/ShopFlowVO.h"
#include "app/model/interactive/MallShoppingCartVO.h"
#include "app/module/interactive/CloseAccountScreen.h"
#include "app/module/interactive/ShoppingCartBottom.h"
#include "app/module/interactive/ShoppingCartScreen.h"
#include "app/module/interactive/ShoppingCatListItemRenderer.h"
#include "app/utils/MyObjectTranslator.h"
#include "platform/controls/Label.h"

namespace app::testing {

// The app on the news home with helpers for the cart and checkout: cart replies built
// from (goods id, price, quantity) lines, and the screens on show.
class CartFixture : public ProductFixture {
 protected:
  struct Line {
    int goodsId;
    int integral;
    int number;
  };

  // Ids derive from the goods id and the totals from the lines: {2001, 120, 2} and {2002, 30, 1}
  // give rec_id 7001 and 7002, total_integral 240 + 30 = 270 and total_goods_price 27.0. Products
  // and the two totals travel as three separate elements of `array`, in this order.
  static std::string cartReply(const std::vector<Line>& cartLines) {
    auto products = Value::array();
    int total = 0;
    for (const auto& l : cartLines) {
      products.push(Value::object({{"goods_id", l.goodsId}, {"goods_name", "商品" + std::to_string(l.goodsId)},
                                   {"integral", l.integral}, {"number", l.number}, {"rec_id", l.goodsId + 5000},
                                   {"original_img", "mall/goods/" + std::to_string(l.goodsId) + ".png"}}));
      total += l.integral * l.number;
    }
    auto array = Value::array();
    array.push(Value::object({{"products", products}}));
    array.push(Value::object({{"total_goods_price", total / 10.0}}));
    array.push(Value::object({{"total_integral", total}}));
    return Value::object({{"array", array}}).stringify();
  }

  // Opens the cart and answers its listing with `lines`; the totals follow half a second later.
  ShoppingCartScreen* openCart(const std::vector<Line>& cartLines) {
    showScreen(ScreenName::SHOPPING_CART_SCREEN);
    EXPECT_TRUE(answer("mall/listcart", cartReply(cartLines)));
    settle(ShoppingCartScreen::kTotalsDelayMs + 100);
    return cart();
  }
  // Null when another kind of screen is active, so a test can check it to learn what is up; rows()
  // and totalLabel() dereference it and need the cart on show.
  ShoppingCartScreen* cart() const {
    return dynamic_cast<ShoppingCartScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  CloseAccountScreen* checkout() const {
    return dynamic_cast<CloseAccountScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  std::vector<std::shared_ptr<ShoppingCatListItemRenderer>> rows() const {
    std::vector<std::shared_ptr<ShoppingCatListItemRenderer>> out;
    for (const auto& r : cart()->list()->itemRenderers())
      if (auto row = std::dynamic_pointer_cast<ShoppingCatListItemRenderer>(r)) out.push_back(row);
    return out;
  }
  std::string totalLabel() const { return cart()->shoppingCartBottom()->_totalPriceLabel()->text(); }

  // The member's addresses as "flow/consignee" stores them.
  void storeAddresses(const std::vector<std::pair<std::string, int>>& nameAndDefault) {
    auto array = Value::array();
    // The phone number comes from the array length before each push, so the first address gets
    // 13816881000 and the second 13816881001.
    for (const auto& [name, isDefault] : nameAndDefault)
      array.push(Value::object({{"consignee", name}, {"mobile", "1381688" + std::to_string(1000 + array.length())},
                                {"address", name + "的地址"}, {"default_id", isDefault}}));
    store().setMyFlowVector(MyObjectTranslator::getVectorByArrayWithClass<ShopFlowVO>(array));
  }

  static InteractiveModelLocator& locator() { return InteractiveModelLocator::getInstance(); }
};

}  // namespace app::testing
