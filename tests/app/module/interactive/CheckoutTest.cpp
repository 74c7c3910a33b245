/*
 * Runs checkout against scripted server replies, from the cart's submit button to the order panel,
 * the notices and the screens behind them. toCheckout fills the cart, moves on and answers the
 * address request; pay then types a password and taps submit, and the tests read what was sent
 * through orders() and what is shown through panelUp() and notice(). The order lines in
 * InteractiveModelLocator tie the steps together: they survive a refused order, and once a success
 * empties them a further tap sends nothing.
 */
#include <gtest/gtest.h>

#include "CartFixture.h"
#include "app/expand/BottomTip.h"
#include "app/expand/GamePopUpManager.h"
#include "app/model/HistoryorderVO.h"
#include "app/module/interactive/CloseAccountTopSprite.h"
#include "app/module/interactive/OrderOKPanel.h"
#include "app/net/ResponseErrorManager.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/testing/FakeHttpClient.h"

namespace app::testing {
namespace {

constexpr const char* kOrderReply =
    R"({"return":"订单支付成功","array":{"order_sn":"KV202612280001","integral":270,"order_time":1419904800}})";

class CheckoutTest : public CartFixture {
 protected:
  void SetUp() override {
    CartFixture::SetUp();
    register_(ScreenName::MY_FLOW_SCREEN);
    register_(ScreenName::HISTORY_ORDER_SCREEN);
  }
  // A cart of 120 × 2 and 30 × 1, then checkout with the member's one default address.
  CloseAccountScreen* toCheckout() {
    // 120 × 2 + 30 × 1 makes the total of 270, and 2 + 1 the count of 3, that checkout has to
    // show.
    openCart({{2001, 120, 2}, {2002, 30, 1}});
    trigger(*cart()->shoppingCartBottom()->_submitBtn());
    settle();
    EXPECT_TRUE(answer("flow/consignee", R"({"array":[{"consignee":"张伟","mobile":"13816881234","address":"南京东路300号","default_id":1}]})"));
    return checkout();
  }
  // Needs checkout on show. The text is set on each call because a send empties the field, and a
  // second tap would otherwise go out with an empty password.
  void pay(const std::string& password) {
    checkout()->passwordInput()->setText(password);
    trigger(*checkout()->submitBtn());
    settle(100);
  }
  // Answered orders count too, so expected values add up over a test.
  std::size_t orders() const { return bodiesOf("flow/addorder").size(); }
  // The instance may not exist yet, so it is checked before the pop-up manager is asked about it.
  static bool panelUp() { return OrderOKPanel::instance() && GamePopUpManager::isPopUp(OrderOKPanel::instance().get()); }
  static std::string notice() { return BottomTip::instance() ? BottomTip::instance()->label()->text() : ""; }
};

TEST_F(CheckoutTest, AnOrderIsSentOnceWhilePendingAndItsSuccessEmptiesTheCart) {
  auto* screen = toCheckout();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->totalText(), "270K币");
  EXPECT_EQ(screen->countText(), "3");
  EXPECT_EQ(screen->topSprite()->nameText()->text(), "张伟");

  pay("sorvani2014");
  ASSERT_EQ(orders(), 1u);
  const auto sent = bodiesOf("flow/addorder")[0];
  EXPECT_EQ(sent.get("password").toString(), "sorvani2014");
  ASSERT_EQ(sent.get("cartitem").length(), 2u);
  EXPECT_EQ(sent.get("cartitem").at(0).get("goods_number").toInt32(), 2);
  // The fixture makes rec_id from the goods id plus 5000, so the second line, 2002, is sent as
  // 7002.
  EXPECT_EQ(sent.get("cartitem").at(1).get("rec_id").toInt32(), 7002);
  // The password left the field with the send; the button waits for the answer.
  EXPECT_EQ(screen->passwordInput()->text(), "");
  EXPECT_FALSE(screen->submitBtn()->isEnabled());
  // The password is typed again, so an empty field can't be what holds this tap back; the order
  // still pending is.
  pay("sorvani2014");
  EXPECT_EQ(orders(), 1u);

  ASSERT_TRUE(answer("flow/addorder", kOrderReply));
  ASSERT_TRUE(panelUp());
  const auto& panel = *OrderOKPanel::instance();
  EXPECT_EQ(panel.panelTitle(), "订单支付成功");
  // order_time comes in seconds and the date helper is given milliseconds, hence the factor of
  // 1000.
  EXPECT_EQ(panel.values(), (std::vector<std::string>{"KV202612280001", "270",
                                                      MyDateFormat::getDateStringByDate4(1419904800.0 * 1000)}));
  EXPECT_EQ(panel.okBtn()->label(), "完成");
  EXPECT_EQ(panel.cancelBtn()->label(), "查看订单");
  EXPECT_TRUE(screen->submitBtn()->isEnabled());
  EXPECT_EQ(locator().cartitem.length(), 0u);
  EXPECT_EQ(locator().pricteText, 0);
  EXPECT_EQ(screen->totalText(), "0K币");
  EXPECT_EQ(store().mallShoppingCartVector(), nullptr);

  // Closed with its close button: the member stays on checkout, and another tap pays nothing again.
  trigger(*panel.closeButton());
  settle(300);
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(shownId(), ScreenName::CLOSE_ACCOUNT_SCREEN);
  pay("sorvani2014");
  EXPECT_EQ(orders(), 1u);
}

TEST_F(CheckoutTest, BackToTheCartAfterAnOrderShowsNoOldLineBeforeTheServerAnswers) {
  toCheckout();
  pay("sorvani2014");
  ASSERT_TRUE(answer("flow/addorder", kOrderReply));
  trigger(*OrderOKPanel::instance()->closeButton());
  settle(300);
  trigger(*checkout()->gotoShoppingCart());
  settle();
  ASSERT_NE(cart(), nullptr);
  // The listing is on its way; a mode switch meanwhile counts nothing of the paid cart.
  EXPECT_TRUE(rows().empty());
  cart()->switchMode();
  EXPECT_EQ(locator().cartitem.length(), 0u);
  EXPECT_EQ(totalLabel(), "0 K币");
}

TEST_F(CheckoutTest, AFailedOrderLeavesCheckoutAsItWasWithThePasswordEmptied) {
  auto* screen = toCheckout();
  pay("wrong");
  ASSERT_TRUE(answer("flow/addorder", R"({"error":{"Msg":"支付密码错误，请重新输入"}})"));
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(notice(), "支付密码错误，请重新输入");
  EXPECT_TRUE(screen->submitBtn()->isEnabled());
  EXPECT_EQ(screen->passwordInput()->text(), "");
  // Both lines are still there, which lets the next pay send again.
  EXPECT_EQ(locator().cartitem.length(), 2u);

  // A failure on the network ends the pending order too.
  pay("sorvani2014");
  ASSERT_EQ(orders(), 2u);
  // The request is failed by its id, so it has to be picked out of the log: still pending, sent to
  // index.php and carrying the addorder action. Exactly one may match, since the refused order was
  // already answered.
  std::vector<platform::runtime::HttpRequestId> pending;
  for (const auto& request : rt->http.requests())
    if (request.state == platform::testing::FakeHttpClient::State::Pending &&
        request.request.url.find("index.php") != std::string::npos && actionOf(request) == "flow/addorder")
      pending.push_back(request.id);
  ASSERT_EQ(pending.size(), 1u);
  rt->http.fail(pending[0], platform::testing::FakeHttpClient::ioError());
  settle(300);
  EXPECT_TRUE(screen->submitBtn()->isEnabled());
  pay("sorvani2014");
  EXPECT_EQ(orders(), 3u);
}

TEST_F(CheckoutTest, ASuccessWithoutAnOrderShowsANoticeNotTheOrderPanel) {
  // The shapes are no array, a null one, an empty one, and one with an integral but no order_sn,
  // so a filled array alone is not enough to bring up the panel.
  for (const char* reply : {"{}", R"({"array":null})", R"({"array":[]})", R"({"array":{"integral":270}})"}) {
    toCheckout();
    pay("sorvani2014");
    ASSERT_TRUE(answer("flow/addorder", reply)) << reply;
    EXPECT_FALSE(panelUp()) << reply;
    EXPECT_EQ(notice(), CloseAccountScreen::kPlacedWithoutOrderText) << reply;
    // The server took the order all the same: nothing is left to pay twice.
    EXPECT_EQ(locator().cartitem.length(), 0u) << reply;
    showScreen(ScreenName::NEWS_HOME_SCREEN);
  }
}

TEST_F(CheckoutTest, WithoutAnAddressTheAddressPanelOpensAndNothingIsSent) {
  int panelOpened = 0;
  // The hook captures the local counter by reference and sits on a singleton, so it is taken out
  // again at the end, before the counter goes out of scope.
  ResponseErrorManager::getInstance().hooks.showConsigneePanel =
      [&](const ResponseErrorManager::ConsigneePanelRequest& r) {
        ++panelOpened;
        EXPECT_EQ(r.title, "地址详细");
        EXPECT_EQ(r.flags, (std::vector<std::string>{"确定修改", "删除地址"}));
      };
  openCart({{2001, 120, 1}});
  trigger(*cart()->shoppingCartBottom()->_submitBtn());
  settle();
  ASSERT_TRUE(answer("flow/consignee", R"({"array":[]})"));
  pay("sorvani2014");
  EXPECT_EQ(orders(), 0u);
  EXPECT_EQ(panelOpened, 1);
  EXPECT_EQ(notice(), AssetsManager::getInstance().getLanguage("10000246"));
  ResponseErrorManager::getInstance().hooks.showConsigneePanel = nullptr;
}

TEST_F(CheckoutTest, NoOrderLinesSendNothing) {
  openCart({});
  // A default address is stored first, so the missing lines are what stop the order and not a
  // missing address.
  storeAddresses({{"张伟", 1}});
  trigger(*cart()->shoppingCartBottom()->_submitBtn());
  settle();
  pay("sorvani2014");
  EXPECT_EQ(orders(), 0u);
  EXPECT_TRUE(checkout()->submitBtn()->isEnabled());
}

TEST_F(CheckoutTest, ThePasswordIsEmptiedWhenCheckoutLeavesTheStage) {
  auto* screen = toCheckout();
  screen->passwordInput()->setText("sorvani2014");
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::SHOPPING_CART_SCREEN);
  EXPECT_EQ(screen->passwordInput()->text(), "");
}

TEST_F(CheckoutTest, TheCardShowsTheLastDefaultAddressAndKeepsItsTextWithoutOne) {
  auto* screen = toCheckout();
  auto& card = *screen->topSprite();
  // Two addresses are marked default, and the later one, 王强, wins over 张伟. The next list has no
  // default, so the card stays with 王强 and does not turn to 赵敏.
  storeAddresses({{"张伟", 1}, {"李娜", 0}, {"王强", 1}});
  EXPECT_EQ(card.nameText()->text(), "王强");
  EXPECT_EQ(card.addressText()->text(), "王强的地址");
  storeAddresses({{"赵敏", 0}});
  EXPECT_EQ(card.nameText()->text(), "王强");
  // An address list without a default still lets the order go.
  pay("sorvani2014");
  EXPECT_EQ(orders(), 1u);
}

TEST_F(CheckoutTest, BothPanelButtonsOpenTheHistoryAndClose) {
  // Each button gets its own order, because either one closes the panel; the home screen in
  // between makes the second round start afresh.
  for (int button = 0; button < 2; ++button) {
    toCheckout();
    pay("sorvani2014");
    ASSERT_TRUE(answer("flow/addorder", kOrderReply));
    auto& panel = *OrderOKPanel::instance();
    trigger(button == 0 ? *panel.okBtn() : *panel.cancelBtn());
    settle();
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(shownId(), ScreenName::HISTORY_ORDER_SCREEN);
    showScreen(ScreenName::NEWS_HOME_SCREEN);
  }
}

TEST_F(CheckoutTest, TheAddressCardOpensTheAddressListReturningToTheCart) {
  toCheckout();
  trigger(*checkout()->addressBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::MY_FLOW_SCREEN);
  // The address list receives its way back as a function in the screen data. Calling it directly
  // shows where it leads: to the cart, not to the checkout the member came from.
  const Value back = std::dynamic_pointer_cast<BaseScreen>(mainUI()->navigator()->activeScreen())->data().get("back");
  ASSERT_TRUE(back.isFunction());
  back.call({});
  settle();
  EXPECT_EQ(shownId(), ScreenName::SHOPPING_CART_SCREEN);
}

}  // namespace
}  // namespace app::testing
