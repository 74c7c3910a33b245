/*
 * Keeps each member's cart and orders for a run and turns one into the other. answerCart() checks
 * the action, takes mutex_ and goes on to the cart branches, placeOrder() or historyOrders(),
 * which rely on that lock. A cart line carries a copy of the goods' price fields from the moment
 * it was added, and totals and orders are reckoned from that copy. placeOrder() leaves the cart
 * and the orders alone until accounts_ has accepted the payment. Past orders are loaded from the
 * fixture once, and new ones go in front.
 */
#include "ClubMall.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "ReplyTools.h"

namespace demo {
namespace {

using Json = nlohmann::ordered_json;
using reply::intOf;

// The goods fields a cart line and an order's goods carry.
constexpr const char* kLineFields[] = {"goods_name",   "original_img", "shop_price",
                                       "integral",     "old_shop_price", "old_integral"};
constexpr int kMaxQuantity = 100;
constexpr long long kMonthSeconds = 30LL * 86400;
// Cart lines are numbered from here, apart from the favourites' records.
constexpr long long kFirstCartRecId = 70001;

constexpr const char* kAdded = "已加入购物车";
constexpr const char* kUpdated = "购物车已更新";
constexpr const char* kNoGoods = "该商品不存在";
constexpr const char* kBadQuantity = "商品数量应为1到100";
constexpr const char* kNoLine = "购物车中没有这件商品";
constexpr const char* kEmptyOrder = "购物车中没有可结算的商品";
constexpr const char* kNeedConsignee = "请先添加收货地址";
constexpr const char* kPlaced = "订单支付成功";
constexpr const char* kNewOrderStatus = "已付款，待发货";

// Fractions are rounded, so 99.6 gives 100; null, text and anything else that is not a number
// gives 0.
long long numberOf(const Json& v) {
  if (v.is_number_integer()) return v.get<long long>();
  if (v.is_number()) return std::llround(v.get<double>());
  return 0;
}

Json errorOf(const std::string& msg) { return reply::error(Json{{"Msg", msg}}); }

std::string orderNumber(long long now, long long n) {
  std::time_t t = std::time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y%m%d", &local);
  std::string sn = "KV";
  sn += date;
  // Counting from 1000 keeps four digits for the first 8999 orders: the first of a run ends in
  // 1001. The count is shared by all members, so two orders of a run never get the same number.
  std::string count = std::to_string(1000 + n);
  sn += count;
  return sn;
}

}  // namespace

// answerCart() uses this list as its filter too. An action named here without a branch of its own
// there would end up in historyOrders().
bool ClubMall::cartNeedsMember(const std::string& action) const {
  return action == "mall/listcart" || action == "mall/addtocart" || action == "mall/delincart" ||
         action == "mall/updatecart" || action == "flow/addorder" || action == "flow/historyorder";
}

long long ClubMall::kcoinSeed(const std::string& member) const {
  const Json table = fixtures_.action("account", "myaccount").value_or(Json::object());
  const Json cases = table.value("cases", Json::object());
  if (cases.contains(member) && cases[member].is_object()) return numberOf(cases[member].value("myaccount", Json(0)));
  return numberOf(table.value("default", Json::object()).value("myaccount", Json(0)));
}

ClubMall::Json ClubMall::cartReply(const std::string& member) const {
  Json products = Json::array();
  double price = 0;
  long long integral = 0;
  if (auto it = carts_.find(member); it != carts_.end())
    for (const Json& line : it->second) {
      products.push_back(line);
      // Each line counts by its quantity: 2 at 300 and 1 at 150 make a total_integral of 750.
      // `shop_price` has to be a JSON number, since get<double>() throws on text.
      const long long n = numberOf(line.value("number", Json(0)));
      price += double(n) * line.value("shop_price", Json(0.0)).get<double>();
      integral += n * numberOf(line.value("integral", Json(0)));
    }
  return Json::array({Json{{"products", products}}, Json{{"total_goods_price", price}},
                      Json{{"total_integral", integral}}});
}

std::vector<ClubMall::Json>& ClubMall::ordersOf(const std::string& member) {
  if (!ordersLoaded_) {
    ordersLoaded_ = true;
    // Past orders are dated from now by their `days_ago`, so the month's tab always has some.
    const long long now = reply::nowSeconds();
    const Json seed = fixtures_.file("mall/historyorder.json").value_or(Json::object());
    for (const auto& [uid, list] : seed.items())
      for (Json order : list) {
        const long long daysAgo = numberOf(order.value("days_ago", Json(0)));
        const long long minutes = numberOf(order.value("minute_of_day", Json(600)));
        order.erase("days_ago");
        order.erase("minute_of_day");
        // The time is the start of the UTC day, less the days, plus the minutes: with now 200000,
        // days_ago 1 and minute 600 it is 200000 - 86400 - 27200 + 36000 = 122400.
        order["order_time"] = now - daysAgo * 86400 - (now % 86400) + minutes * 60;
        orders_[uid].push_back(std::move(order));
      }
    for (auto& [uid, list] : orders_)
      std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
        return numberOf(a["order_time"]) > numberOf(b["order_time"]);
      });
  }
  return orders_[member];
}

std::optional<ClubMall::Json> ClubMall::answerCart(const std::string& action, const Json& body,
                                                   const std::string& member) {
  // The balance is kept by accounts_, so this is answered without mutex_ and before the filter,
  // which does not name it.
  if (action == "account/myaccount") {
    // The balance as this run's orders left it.
    const long long seed = kcoinSeed(member);
    return Json{{"myaccount", accounts_.kcoinsOf(member, seed)}};
  }
  if (!cartNeedsMember(action)) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto& cart = carts_[member];

  if (action == "mall/listcart") return Json{{"array", cartReply(member)}};

  if (action == "mall/addtocart") {
    const auto pid = intOf(body, "pid");
    const auto goods = pid ? productOf(*pid) : std::nullopt;
    if (!goods) return errorOf(kNoGoods);
    const int number = intOf(body, "number").value_or(1);
    // The limit is checked on the amount added and applied again to the sum below, where 98 in the
    // cart and 5 more stop at 100.
    if (number < 1 || number > kMaxQuantity) return errorOf(kBadQuantity);
    auto same = std::find_if(cart.begin(), cart.end(), [&](const Json& l) { return numberOf(l["goods_id"]) == *pid; });
    if (same != cart.end()) {
      (*same)["number"] = std::min<long long>(kMaxQuantity, numberOf((*same)["number"]) + number);
    } else {
      // Line ids run 70001, 70002 and on, and are not used again in the run when a line goes.
      Json line{{"rec_id", kFirstCartRecId + nextCartRecId_++}, {"goods_id", *pid}, {"number", number}};
      for (const char* field : kLineFields)
        if (goods->contains(field)) line[field] = (*goods)[field];
      cart.push_back(std::move(line));
    }
    return Json{{"return", kAdded}};
  }

  const auto recId = intOf(body, "rec_id");
  auto line = std::find_if(cart.begin(), cart.end(),
                           [&](const Json& l) { return recId && numberOf(l["rec_id"]) == *recId; });

  if (action == "mall/delincart") {
    if (line == cart.end()) return errorOf(kNoLine);
    cart.erase(line);
    // An emptied cart is answered with a null array.
    if (cart.empty()) return Json{{"array", nullptr}};
    return Json{{"array", cartReply(member)}};
  }

  if (action == "mall/updatecart") {
    if (line == cart.end()) return errorOf(kNoLine);
    // 0 is accepted: the line stays in the cart and adds nothing to the totals.
    const auto number = intOf(body, "number");
    if (!number || *number < 0 || *number > kMaxQuantity) return errorOf(kBadQuantity);
    (*line)["number"] = *number;
    return Json{{"return", kUpdated}};
  }

  if (action == "flow/addorder") return placeOrder(body, member);
  return historyOrders(body, member);
}

ClubMall::Json ClubMall::placeOrder(const Json& body, const std::string& member) {
  auto& cart = carts_[member];
  const auto consignee = defaultConsigneeOf(member);
  if (!consignee) return reply::error(Json{{"Msg", kNeedConsignee}, {"debug", "needconsignee"}});
  // The member's quantities for lines of the cart the server holds; its own prices count.
  Json goods = Json::array();
  long long total = 0;
  double fee = 0;
  const Json items = body.value("cartitem", Json::array());
  if (items.is_array())
    for (const Json& item : items) {
      if (!item.is_object()) continue;
      const auto recId = intOf(item, "rec_id");
      const auto number = intOf(item, "goods_number");
      if (!recId || !number) continue;
      // One bad quantity refuses the whole order, while an item that is 0 or names no line of the
      // cart is passed over.
      if (*number < 0 || *number > kMaxQuantity) return errorOf(kBadQuantity);
      if (*number == 0) continue;
      auto line = std::find_if(cart.begin(), cart.end(), [&](const Json& l) { return numberOf(l["rec_id"]) == *recId; });
      if (line == cart.end()) continue;
      Json bought{{"goods_id", (*line)["goods_id"]}, {"goods_number", *number}};
      for (const char* field : kLineFields)
        if (line->contains(field)) bought[field] = (*line)[field];
      // Ordering 2 of a line with integral 300 and shop_price 9.5 adds 600 to `total` and 19 to
      // `fee`.
      total += *number * numberOf(line->value("integral", Json(0)));
      fee += double(*number) * line->value("shop_price", Json(0.0)).get<double>();
      goods.push_back(std::move(bought));
    }
  if (goods.empty()) return errorOf(kEmptyOrder);
  const std::string password = reply::text(body, "password");
  // This is the last step that can refuse. A returned text is the reason, and the cart is then
  // still whole and no order number has been used.
  if (auto refused = accounts_.payKcoins(member, password, total, kcoinSeed(member))) return errorOf(*refused);

  const long long now = reply::nowSeconds();
  Json order{{"order_sn", orderNumber(now, ++ordersPlaced_)},
             {"integral", total},
             {"total_fee", fee},
             {"order_status", kNewOrderStatus},
             {"order_time", now},
             {"consignee", (*consignee).value("consignee", "")},
             {"address", (*consignee).value("address", "")},
             {"order_goods", goods}};
  // ordersOf() loads the past orders before the new one is put ahead of them, which keeps the list
  // newest first.
  ordersOf(member).insert(ordersOf(member).begin(), order);
  cart.clear();
  accounts_.log().note("订单 " + order["order_sn"].get<std::string>(),
                       Json{{"uid", member}, {"integral", total}, {"balance", accounts_.kcoinsOf(member, 0)}});
  return Json{{"return", kPlaced}, {"array", order}};
}

ClubMall::Json ClubMall::historyOrders(const Json& body, const std::string& member) {
  const long long now = reply::nowSeconds();
  // "last" asks for the last month's orders; without it come the older ones.
  const bool lastMonth = reply::text(body, "time") == "last";
  Json list = Json::array();
  for (const Json& order : ordersOf(member)) {
    // Each order belongs to one of the two lists: an age of exactly 30 days, 2592000 seconds, is
    // still the last month, one second more is not.
    const bool recent = now - numberOf(order.value("order_time", Json(0))) <= kMonthSeconds;
    if (recent == lastMonth) list.push_back(order);
  }
  Json reply{{"array", list}};
  reply::page(reply, body);
  return reply;
}

// Called with mutex_ held. Clearing ordersLoaded_ makes the next ask read the fixture again and
// date the past orders from that moment.
void ClubMall::resetCart() {
  carts_.clear();
  orders_.clear();
  ordersLoaded_ = false;
  nextCartRecId_ = 0;
  ordersPlaced_ = 0;
}

}  // namespace demo
