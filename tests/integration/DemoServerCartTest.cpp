/*
 * Follows goods from the cart through an order paid in K币 to the order history. Tests fill the
 * cart, read its lines back, send them as an order and compare balance, cart and history before
 * and after. In a cart reply, element 0 of `array` holds the product lines and element 2 the
 * total. Balances and history sizes are exact figures, so each test needs the seeded state at its
 * start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's cart, orders paid in K币 and the order history, asked as the app asks them.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerCartTest : public DemoServerSuite<DemoServerCartTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("cart")}); }

  // Gives an empty string when the reply has no error, so comparing with a message also checks
  // that there was a refusal.
  static std::string msg(const json& reply) { return reply.value("error", json::object()).value("Msg", ""); }
  // The fallback of -1 keeps a missing balance apart from a balance of zero.
  static long long kcoins(const json& session) { return call("account/myaccount", {}, session).value("myaccount", -1LL); }
  // The order lines of the cart as it is listed now, each with its quantity.
  static json orderLines(const json& session) {
    // An order names the quantity `goods_number` where the cart says `number`. Lines are read from
    // the live cart because the server assigns each `rec_id`.
    json items = json::array();
    const json cart = call("mall/listcart", {}, session);
    for (const auto& line : cart["array"][0]["products"])
      items.push_back(json::object({{"goods_number", line["number"]}, {"rec_id", line["rec_id"]}, {"goods_id", line["goods_id"]}}));
    return items;
  }
};

TEST_F(DemoServerCartTest, TheCartAddsUpdatesDeletesAndTotalsPerMember) {
  const json demo = logIn(kDemoName, kDemoPassword);
  EXPECT_EQ(call("mall/addtocart", {{"pid", 2001}, {"number", 2}, {"attr_id", 0}}, demo).value("return", ""),
            "已加入购物车");
  call("mall/addtocart", {{"pid", 2013}, {"number", 1}, {"attr_id", 0}}, demo);
  call("mall/addtocart", {{"pid", 2001}, {"number", 1}, {"attr_id", 0}}, demo);
  // Unknown goods are refused and leave no line behind, as the count of two below confirms.
  EXPECT_EQ(msg(call("mall/addtocart", {{"pid", 9999}, {"number", 1}}, demo)), "该商品不存在");

  json cart = call("mall/listcart", {}, demo)["array"];
  ASSERT_EQ(cart[0]["products"].size(), 2u);
  EXPECT_EQ(cart[0]["products"][0]["number"], 3);  // the same goods twice is one line
  EXPECT_EQ(cart[0]["products"][0]["goods_name"], "车载无线充电支架");
  // Two and then one of goods 2001 make three at 680, plus one of 2013 at 120, which gives 2160.
  EXPECT_EQ(cart[2]["total_integral"], 3 * 680 + 120);

  // Another member's cart is their own.
  const json other = logIn("kavlo_new", "sorvani2015");
  EXPECT_TRUE(call("mall/listcart", {}, other)["array"][0]["products"].empty());

  const int first = cart[0]["products"][0]["rec_id"];
  const int second = cart[0]["products"][1]["rec_id"];
  // An update sets the quantity and does not add to it: 3 becomes 1, so the total after the
  // deletion is 680.
  call("mall/updatecart", {{"rec_id", first}, {"number", 1}}, demo);
  cart = call("mall/delincart", {{"rec_id", second}}, demo)["array"];
  ASSERT_EQ(cart[0]["products"].size(), 1u);
  EXPECT_EQ(cart[2]["total_integral"], 680);
  // The last line gone, the cart is answered with a null array.
  const json emptied = call("mall/delincart", {{"rec_id", first}}, demo);
  // The key has to be present and hold null, which is not the same as being absent.
  ASSERT_TRUE(emptied.contains("array"));
  EXPECT_TRUE(emptied["array"].is_null());
  EXPECT_EQ(call("mall/listcart").value("error", json::object()).value("debug", ""), "needlogin");
}

TEST_F(DemoServerCartTest, AnOrderChecksThePasswordAndTheBalanceSpendsOnceAndEmptiesTheCart) {
  const json demo = logIn(kDemoName, kDemoPassword);
  EXPECT_EQ(kcoins(demo), 2680);
  call("mall/addtocart", {{"pid", 2002}, {"number", 1}}, demo);
  call("mall/addtocart", {{"pid", 2013}, {"number", 3}}, demo);
  // Kept in a variable because the same lines are sent again after the order has gone through.
  const json items = orderLines(demo);

  // A wrong and an empty password get the same message, and the balance check below shows that
  // neither attempt cost anything.
  EXPECT_EQ(msg(call("flow/addorder", {{"password", "wrong"}, {"cartitem", items}}, demo)), "支付密码错误，请重新输入");
  EXPECT_EQ(msg(call("flow/addorder", {{"password", ""}, {"cartitem", items}}, demo)), "支付密码错误，请重新输入");
  EXPECT_EQ(kcoins(demo), 2680);

  const json placed = call("flow/addorder", {{"password", "sorvani2014"}, {"cartitem", items}}, demo);
  ASSERT_FALSE(placed.contains("error")) << placed;
  // One item at 1880 and three at 120 come to 2240, which takes the balance from 2680 to 440.
  EXPECT_EQ(placed["array"]["integral"], 1880 + 3 * 120);
  EXPECT_EQ(placed["array"]["order_goods"].size(), 2u);
  EXPECT_EQ(kcoins(demo), 2680 - 2240);
  EXPECT_TRUE(call("mall/listcart", {}, demo)["array"][0]["products"].empty());
  // The same lines again pay nothing: they left the cart with the order.
  EXPECT_EQ(msg(call("flow/addorder", {{"password", "sorvani2014"}, {"cartitem", items}}, demo)),
            "购物车中没有可结算的商品");
  EXPECT_EQ(kcoins(demo), 440);

  // Too few K币: refused, nothing spent, the cart kept.
  call("mall/addtocart", {{"pid", 2003}, {"number", 1}}, demo);
  // The lines are read afresh so that the request is valid apart from its price, which is above
  // the 440 left.
  EXPECT_EQ(msg(call("flow/addorder", {{"password", "sorvani2014"}, {"cartitem", orderLines(demo)}}, demo)),
            "您的K币余额不足");
  EXPECT_EQ(kcoins(demo), 440);
  EXPECT_EQ(call("mall/listcart", {}, demo)["array"][0]["products"].size(), 1u);

  // The new order heads the month's history.
  const json month = call("flow/historyorder", {{"page", 1}, {"num", 20}, {"time", "last"}}, demo);
  ASSERT_FALSE(month["array"].empty());
  // The order number ties the first history entry to the order placed in this test.
  EXPECT_EQ(month["array"][0]["order_sn"], placed["array"]["order_sn"]);
}

TEST_F(DemoServerCartTest, AMemberWithoutAnAddressIsAskedForOne) {
  const json fresh = logIn("kavlo_new", "sorvani2015");
  call("mall/addtocart", {{"pid", 2013}, {"number", 1}}, fresh);
  // The password is the right one, so the request gets as far as the address check. The refusal
  // has a code in `debug` beside its message, and the cart keeps its line.
  const json refused = call("flow/addorder", {{"password", "sorvani2015"}, {"cartitem", orderLines(fresh)}}, fresh);
  EXPECT_EQ(refused.value("error", json::object()).value("debug", ""), "needconsignee");
  EXPECT_EQ(msg(refused), "请先添加收货地址");
  EXPECT_EQ(call("mall/listcart", {}, fresh)["array"][0]["products"].size(), 1u);
}

TEST_F(DemoServerCartTest, TheHistorySplitsTheLastMonthFromTheOlderOrdersOverPages) {
  const json demo = logIn(kDemoName, kDemoPassword);
  // With `time` set to "last" the reply covers the past 30 days; without it, the older orders. The
  // two seeded recent orders and the 26 older ones do not overlap.
  const json month = call("flow/historyorder", {{"page", 1}, {"num", 20}, {"time", "last"}}, demo);
  EXPECT_EQ(month["array"].size(), 2u);
  const json older1 = call("flow/historyorder", {{"page", 1}, {"num", 20}}, demo);
  const json older2 = call("flow/historyorder", {{"page", 2}, {"num", 20}}, demo);
  EXPECT_EQ(older1["array"].size(), 20u);
  EXPECT_EQ(older2["array"].size(), 6u);
  // `out` is in milliseconds and order times are in seconds. Taking the server's own clock as
  // "now" keeps the comparison independent of the test machine's.
  const long long now = month["out"].get<long long>() / 1000;
  // The limit is 30 days of 86400 seconds, or 2592000. An order exactly that old belongs to the
  // recent list.
  for (const auto& o : older1["array"]) EXPECT_GT(now - o["order_time"].get<long long>(), 30LL * 86400);
  for (const auto& o : month["array"]) EXPECT_LE(now - o["order_time"].get<long long>(), 30LL * 86400);
  // Newest first.
  EXPECT_GT(older1["array"][0]["order_time"].get<long long>(), older1["array"][19]["order_time"].get<long long>());
  const json fresh = logIn("kavlo_new", "sorvani2015");
  EXPECT_TRUE(call("flow/historyorder", {{"page", 1}, {"num", 20}, {"time", "last"}}, fresh)["array"].empty());
}

}  // namespace
