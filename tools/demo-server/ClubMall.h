#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ClubAccounts.h"
#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The points mall as members use it in a run: favourite goods, the cart, orders paid in
// K币 and the consignee addresses they go to.
class ClubMall : public ClubPart {
 public:
  ClubMall(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // ---- browsing: "mall/hot", "mall/cate", "mall/lists" (ClubMallGoods.cpp) ----
  std::optional<Json> answerGoods(const std::string& action, const Json& body, const std::string& member);

  // ---- a product: "mall/detail", "mall/collect", "mall/comment", "mall/listcollect",
  // "mall/delcollect" (ClubMallProduct.cpp) ----
  bool productNeedsMember(const std::string& action) const;
  std::optional<Json> answerProduct(const std::string& action, const Json& body, const std::string& member);
  void resetProduct();
  // The product record of goods `pid`: its detail, with the goods table's fields over it; nothing for unknown goods.
  std::optional<Json> productOf(int pid) const;
  // member uid -> the member's favourite goods, newest last: {rec_id, goods_id, and the goods' list fields}.
  std::map<std::string, std::vector<Json>> favouriteGoods_;
  long long nextRecId_ = 0;
  // The member's favourite goods now; on the first ask of the run the demo member's come from
  // fixtures/mall/listcollect.json (listed newest first). Called with mutex_ held.
  std::vector<Json>& favouriteGoodsOf(const std::string& member);

  // ---- the cart, orders and the order history: "flow/*" cart and order acts
  // (ClubMallCart.cpp) ----
  bool cartNeedsMember(const std::string& action) const;
  std::optional<Json> answerCart(const std::string& action, const Json& body, const std::string& member);
  void resetCart();
  // The reply to "mall/listcart" and "mall/delincart": [{products}, {total_goods_price},
  // {total_integral}] (the caller holds mutex_).
  Json cartReply(const std::string& member) const;
  Json placeOrder(const Json& body, const std::string& member);
  Json historyOrders(const Json& body, const std::string& member);
  // The member's K币 at the start of the run, from fixtures/account/myaccount.json.
  long long kcoinSeed(const std::string& member) const;
  // member uid -> the cart's lines in the order they were added: {rec_id, goods_id, number, goods fields}.
  std::map<std::string, std::vector<Json>> carts_;
  // member uid -> the member's orders, newest first; the past ones come from
  // fixtures/mall/historyorder.json on first use (the caller holds mutex_).
  std::vector<Json>& ordersOf(const std::string& member);
  std::map<std::string, std::vector<Json>> orders_;
  bool ordersLoaded_ = false;
  long long nextCartRecId_ = 0;
  long long ordersPlaced_ = 0;

  // ---- consignee addresses: "flow/*" consignee acts (ClubMallConsignees.cpp) ----
  bool consigneeNeedsMember(const std::string& action) const;
  std::optional<Json> answerConsignee(const std::string& action, const Json& body, const std::string& member);
  void resetConsignees();
  // The member's addresses, in the order they were added; the run starts from
  // fixtures/mall/consignee.json (the caller holds mutex_).
  std::vector<Json>& consigneesOf(const std::string& member);
  // The address an order of the member goes to: the default one, else the first; nothing
  // when the member keeps none (the caller holds mutex_).
  std::optional<Json> defaultConsigneeOf(const std::string& member);
  bool consigneesLoaded_ = false;
  std::map<std::string, std::vector<Json>> consignees_;  // member uid -> addresses

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo
