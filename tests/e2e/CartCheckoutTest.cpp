#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// Two hot goods of the demo mall (tools/demo-server/fixtures/mall/goods.json) and their prices.
const std::string kCharger = "车载无线充电支架";  // 680 K币
const std::string kWheelCover = "真皮方向盘套";  // 360 K币
const int kChargerPrice = 680;
// The demo member's balance at the start (fixtures/account/myaccount.json) and after two chargers.
const std::string kStartBalance = "2680K币";
const std::string kEndBalance = "1320K币";
const std::string kWrongPassword = "wrong2014";
const std::string kRefusal = "支付密码错误，请重新输入";
// The demo member's default address (fixtures/mall/consignee.json).
const std::string kConsignee = "张伟";

// Buttons that show no text: the bottom bar's second button, the mall's picture tab, the
// cart header's mode button, the second cart row's "删除" and the first row's "+".
const std::string kInteractiveTab = "tap 240 1086\n";
const std::string kMallTab = "tap 400 115\n";
const std::string kModeButton = "tap 590 44\n";
const std::string kSecondRowDelete = "tap 569 314\n";
const std::string kFirstRowPlus = "tap 598 156\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// From the mall's hot goods: the product page, "加入购物车", and the cart it opens.
std::string addToCart(const std::string& goods) {
  return "wait-text " + goods + " 15000\nwait 2000\nsettle\ntap-text " + goods +
         "\nwait-text 加入购物车 15000\nwait 1500\ntap-text 加入购物车\nwait-text 我的购物车 15000\nwait 2000\n";
}

class CartCheckout : public ServerTest {};

TEST_F(CartCheckout, AMemberFillsTheCartPaysOnceWithThePasswordAndFindsTheOrder) {
  // The order's reply comes late, so a second tap falls while it is pending.
  ASSERT_TRUE(server->control({{"action", "flow/addorder"}, {"delayMs", 2500}, {"times", 2}}));
  Device phone("cart");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) + "tap-text 我的帐户\nwait-text " +
      kStartBalance + " 15000\nwait 1000\nkey back\nwait 1500\n" + kInteractiveTab + "wait 2500\n" + kMallTab +
      addToCart(kCharger) +
      // Back from the cart to the product, and from there to the mall.
      "key back\nwait 1500\nkey back\nwait 2000\n" + addToCart(kWheelCover) +
      shot("cart_two_lines_app.png") +
      // The wheel cover goes, then the charger becomes two.
      kSecondRowDelete + "wait 2000\n" + kModeButton + "wait 1000\n" + kFirstRowPlus + "wait 1000\n" +
      shot("cart_app.png") + "dump " + phone.file("cart.json").string() +
      "\ntap-text 结算\nwait-text 填写订单 15000\nwait-text " + kConsignee + " 15000\nwait 1000\n" +
      "tap-text 请输入账户密码\ntype " + kWrongPassword + "\ntap-text 立即结算\nwait-text " + kRefusal +
      " 15000\ndump " + phone.file("refused.json").string() + "\nwait 3000\n" +
      // The field keeps the focus, emptied after the send.
      "type " +
      kDemoMember.password + "\n" + shot("checkout_app.png") + "tap-text 立即结算\nwait 400\ntap-text 立即结算\n" +
      "wait-text 订单支付成功 15000\nwait 1000\n" + shot("order_placed_app.png") + "dump " +
      phone.file("placed.json").string() + "\ntap-text 查看订单\nwait-text 近一个月的订单 15000\nwait 2500\n" +
      shot("order_history_app.png") + "dump " + phone.file("history.json").string() +
      "\nkey back\nwait 1500\ntap-text 我的帐户\nwait-text " + kEndBalance + " 15000\ndump " +
      phone.file("account.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  // The cart: the charger alone, two of them.
  const Seen cart = readDump(phone.file("cart.json"));
  EXPECT_TRUE(cart.hasText(std::to_string(2 * kChargerPrice) + " K币")) << phone.log();
  EXPECT_FALSE(cart.hasText(kWheelCover));
  EXPECT_EQ(bodiesOf(*server, "mall", "addtocart").size(), 2u);
  EXPECT_EQ(bodiesOf(*server, "mall", "delincart").size(), 1u);

  // Two sends: the refused one and the paid one; the tap while it was pending sent nothing.
  const auto orders = bodiesOf(*server, "flow", "addorder");
  ASSERT_EQ(orders.size(), 2u) << phone.log();
  EXPECT_EQ(orders[0].value("password", ""), "***");  // the log masks passwords
  ASSERT_EQ(orders[1].value("cartitem", nlohmann::json::array()).size(), 1u);
  EXPECT_EQ(orders[1]["cartitem"][0].value("goods_number", 0), 2);
  int placed = 0;
  std::string orderSn;
  for (const auto& line : server->requestLog())
    if (line.value("note", "").rfind("订单 ", 0) == 0) {
      ++placed;
      orderSn = line.value("note", "").substr(std::string("订单 ").size());
      EXPECT_EQ(line.value("integral", 0), 2 * kChargerPrice);
    }
  EXPECT_EQ(placed, 1) << "exactly one order was paid";

  EXPECT_TRUE(readDump(phone.file("refused.json")).hasText(kRefusal));
  const Seen confirmation = readDump(phone.file("placed.json"));
  EXPECT_TRUE(confirmation.hasText(orderSn)) << orderSn;
  EXPECT_TRUE(confirmation.hasText(std::to_string(2 * kChargerPrice)));
  const Seen history = readDump(phone.file("history.json"));
  EXPECT_TRUE(history.hasText("单号:" + orderSn)) << orderSn;
  // 2680 less the one order: the refused try spent nothing.
  EXPECT_TRUE(readDump(phone.file("account.json")).hasText(kEndBalance));
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(CartCheckout, AMemberWithoutAnAddressAddsOneThroughThePickersAtCheckoutAndPays) {
  // kavlo_new keeps no address and 800 K币 (fixtures/mall/consignee.json, account/myaccount.json).
  Device phone("cart-new-address");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kMemberWithoutCar) + kInteractiveTab +
      "wait 2500\n" + kMallTab + addToCart(kWheelCover) + "tap-text 结算\nwait-text 填写订单 15000\nwait 1500\n" +
      // Paying without an address opens the add-address panel.
      "tap-text 立即结算\nwait-text 确认添加 5000\n" + pickNingboYinzhou() +
      fillAddPanel("赵敏", "zm@kavlo-club.cn", "中山东路18号", "13700000000") + "tap-text 确认添加\nwait-text 添加成功 5000\n" +
      "wait-text 赵敏 5000\nwait 2500\n" + shot("checkout_new_address_app.png") + "tap-text 请输入账户密码\ntype " +
      kMemberWithoutCar.password + "\ntap-text 立即结算\nwait-text 订单支付成功 15000\nwait 1000\ndump " +
      phone.file("placed.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();

  const auto adds = bodiesOf(*server, "flow", "addconsignee");
  ASSERT_EQ(adds.size(), 1u) << phone.log();
  EXPECT_EQ(adds[0].value("province", ""), "330000");
  EXPECT_EQ(adds[0].value("city", 0), 330200);
  EXPECT_EQ(adds[0].value("district", 0), 330212);
  // Checkout asks for the address before it sends anything: one order, paid once.
  const auto orders = bodiesOf(*server, "flow", "addorder");
  ASSERT_EQ(orders.size(), 1u) << phone.log();
  int paid = 0;
  for (const auto& line : server->requestLog())
    if (line.value("note", "").rfind("订单 ", 0) == 0) paid += line.value("integral", 0);
  EXPECT_EQ(paid, 360);
  EXPECT_TRUE(readDump(phone.file("placed.json")).hasText("订单支付成功"));
}

}  // namespace
}  // namespace e2e
