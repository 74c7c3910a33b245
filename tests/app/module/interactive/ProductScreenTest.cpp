/*
 * Drives the mall's product screen and the favourite-goods events, checking the request bodies
 * that go out and what the screen, the shared model or the store holds afterwards. A test opens a
 * goods item by id and name, reads the recorded request, feeds a reply for that path and then
 * inspects the page. Replies are given by hand, so a request has to be made before its path can be
 * answered. The favourites list needs no screen: its events are dispatched directly and the result
 * is read from the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProductFixture.h"
#include "app/core/StageManager.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/MallProductVO.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/NumericStepper.h"
#include "platform/display/RepeatedImageStrip.h"
#include "platform/display/Scale3Image.h"
#include "platform/mvc/Context.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class ProductScreenTest : public ProductFixture {};

TEST_F(ProductScreenTest, EachOpeningShowsItsGoodsNameAndStartsOnTheBasicInformation) {
  auto* screen = openProduct(2001, "Kavlo原厂全包围脚垫");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->title(), "Kavlo原厂全包围脚垫");
  EXPECT_EQ(pageId(), ScreenName::PRODUCT_DETAIL_SCREEN);
  // Asserted rather than expected, because the next line calls back() on the list and that needs
  // at least one element.
  ASSERT_EQ(bodiesOf("mall/detail").size(), 1u);
  EXPECT_EQ(bodiesOf("mall/detail").back().get("pid").toInt32(), 2001);

  // The member leaves on the comments, then opens another goods item without a name.
  selectTab(2);
  EXPECT_EQ(pageId(), ScreenName::PRODUCT_DISCUSS_SCREEN);
  openProduct(2002, "");
  // An empty goods name falls back to a fixed title instead of leaving the header blank or keeping
  // the name of goods 2001.
  EXPECT_EQ(product()->title(), "商品介绍");
  EXPECT_EQ(pageId(), ScreenName::PRODUCT_DETAIL_SCREEN);
  EXPECT_EQ(bodiesOf("mall/detail").back().get("pid").toInt32(), 2002);
  // The comments page left behind asked for nothing of the new goods.
  EXPECT_EQ(bodiesOf("mall/comment").size(), 1u);
}

// The test itself sets only the market price and one picture; the other values, such as 399 and
// 320, come with the record that detailReply builds.
TEST_F(ProductScreenTest, TheDetailFillsTheLinesAndShowsServerTextAsItStands) {
  openProduct(2001, "车载充电器");
  ASSERT_TRUE(answer("mall/detail", detailReply(2001, {"mall/product/2001-1.png"},
                                                Value::object({{"market_price", "<b>39</b>元"}}))));
  auto* page = detail();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->goods_snTxt()->text(), "商品货号: KV0001");
  EXPECT_EQ(page->goods_brandTxt()->text(), "商品品牌: 倍思");
  // The server's markup is escaped inside the line's own red run.
  EXPECT_EQ(page->market_priceTxt()->text(), "市场价格: <font color=\"#ca0606\">&lt;b&gt;39&lt;/b&gt;元</font>");
  // The old price is underlined and the current one is red, so the two lines differ in markup as
  // well as in their label.
  EXPECT_EQ(page->old_integralTxt()->text(), "商品原价: <u>399</u>");
  EXPECT_EQ(page->integralTxt()->text(), "商品现价: <font color=\"#ca0606\">320</font>");
  EXPECT_EQ(page->productImgInfo()->pageCount(), 1);
}

// Fractions are cut, so "4.5" gives 4; numbers outside the strip are clamped, so "9" gives 5 and
// "-2" gives 0. Text that is no number gives 0, and so does "Infinity", which is not clamped to 5
// as a large finite number would be.
TEST_F(ProductScreenTest, ARatingGivesItsWholeStarsClampedToTheStripAndNothingForNoNumber) {
  const struct {
    const char* rank;
    int stars;
  } cases[] = {{"4", 4}, {"4.5", 4}, {"", 0}, {"很好", 0}, {"9", 5}, {"-2", 0}, {"Infinity", 0}};
  // EXPECT lets the loop go on after a mismatch, and the streamed rank tells which entry failed.
  for (const auto& c : cases) EXPECT_EQ(ProductDetailScreen::starsOf(c.rank), c.stars) << c.rank;

  openProduct(2001, "车载充电器");
  ASSERT_TRUE(answer("mall/detail", detailReply(2001, {}, Value::object({{"comment_rank", "12"}}))));
  // A rank of 12 is clamped to 5, so the strip is five star steps long. The background follows the
  // strip with 20 added, which is why it is still 20 wide when there are no stars.
  EXPECT_EQ(detail()->comment_rankImg()->length(), 5 * ProductDetailScreen::kStarStep);
  EXPECT_EQ(detail()->starImgbg()->width(), 5 * ProductDetailScreen::kStarStep + 20);
  // The second goods item comes after a full strip, so a length of 0 shows that the five stars of
  // the first one were really taken away.
  openProduct(2002, "");
  ASSERT_TRUE(answer("mall/detail", detailReply(2002, {}, Value::object({{"comment_rank", "n/a"}}))));
  EXPECT_EQ(detail()->comment_rankImg()->length(), 0);
  EXPECT_EQ(detail()->starImgbg()->width(), 20);
}

TEST_F(ProductScreenTest, AReplyWithoutTheProductShowsTheFixedTextsAndNoPictures) {
  openProduct(2001, "车载充电器");
  // Two pictures are loaded first; without them the page count of 0 at the end would also hold for
  // a pager that was never cleared.
  ASSERT_TRUE(answer("mall/detail", detailReply(2001, {"a.png", "b.png"})));
  ASSERT_EQ(detail()->productImgInfo()->pageCount(), 2);
  // Back on the page the detail is asked again; this time the reply has no product.
  openProduct(2001, "车载充电器");
  // The reply is valid JSON without a product: the line keeps its label with nothing after it, and
  // the pictures of the earlier reply are dropped.
  ASSERT_TRUE(answer("mall/detail", "{}"));
  EXPECT_EQ(detail()->goods_snTxt()->text(), "商品货号: ");
  EXPECT_EQ(detail()->productImgInfo()->pageCount(), 0);
}

TEST_F(ProductScreenTest, TheQuantityIsAtLeastOneAndAddingToTheCartSendsItAndOpensTheCart) {
  // The cart screen is registered up front because the last check expects the navigator to show
  // it.
  register_(ScreenName::SHOPPING_CART_SCREEN);
  // Starts at 1 so that the 0 read after the tap can only have been written by the tap.
  InteractiveModelLocator::getInstance().mallCartBack = 1;
  openProduct(2007, "头枕腰靠套装");
  auto& stepper = *detail()->numericStepper();
  EXPECT_EQ(stepper.value(), 1);
  // Values outside the range are moved to its nearest end: 0 becomes 1 and 150 becomes 100. The 3
  // set last is the quantity expected in the request.
  stepper.setValue(0);
  EXPECT_EQ(stepper.value(), 1);
  stepper.setValue(150);
  EXPECT_EQ(stepper.value(), 100);
  stepper.setValue(3);

  // Despite its name, this button sends the add-to-cart request.
  trigger(*detail()->addChatBtn());
  EXPECT_EQ(InteractiveModelLocator::getInstance().mallCartBack, 0);
  const auto sent = bodiesOf("mall/addtocart");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("pid").toInt32(), 2007);
  EXPECT_EQ(sent[0].get("number").toInt32(), 3);
  // No attribute is chosen in this test, and the field is still sent, as 0.
  EXPECT_EQ(sent[0].get("attr_id").toInt32(), 0);
  ASSERT_TRUE(answer("mall/addtocart", R"({"return":"已加入购物车"})"));
  settle();
  EXPECT_EQ(shownId(), ScreenName::SHOPPING_CART_SCREEN);
}

TEST_F(ProductScreenTest, BackReturnsToTheFavouritesOrToTheMallTab) {
  register_(ScreenName::MY_CONCERN_SCREEN);
  openProduct(2001, "车载充电器");
  // With this flag at 1, back leads to the favourites instead of the mall tab. It is set after the
  // screen is opened and before the tap that reads it.
  InteractiveModelLocator::getInstance().driverGoodsBack = 1;
  trigger(*product()->backBtn());
  EXPECT_EQ(shownId(), ScreenName::MY_CONCERN_SCREEN);
  const Value data = std::dynamic_pointer_cast<BaseScreen>(mainUI()->navigator()->activeScreen())->data();
  // The key is checked apart from its text, so that a missing "goods" is not taken for an empty
  // one.
  EXPECT_TRUE(data.has("goods"));
  EXPECT_EQ(data.get("goods").toString(), "");

  // The flag is not reset here, yet this back goes to the mall tab: it does not outlast the return
  // it was set for.
  openProduct(2001, "车载充电器");
  // Set to 0 first, so that the 2 below is known to come from going back.
  record().backIndex = 0;
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(record().backIndex, 2);
}

TEST_F(ProductScreenTest, TheFavouriteButtonAddsTheGoodsForAMemberAndShowsTheServersWord) {
  openProduct(2005, "行车记录仪");
  // No session is set yet, and the request goes out all the same; it is the reply marked
  // "needlogin" that brings up the login panel.
  trigger(*product()->collectBtn());
  ASSERT_EQ(bodiesOf("mall/collect").size(), 1u);
  EXPECT_EQ(bodiesOf("mall/collect")[0].get("pid").toInt32(), 2005);
  // Without a session the server asks for a login, and the login panel opens.
  ASSERT_TRUE(answer("mall/collect", R"({"error":{"Msg":"请先登录","debug":"needlogin"}})"));
  EXPECT_TRUE(loginPanelUp());
  closeLoginPanel();

  // The session is set between the two taps, so the second body must carry the new uid.
  store().setUid("10086");
  store().setPassKey("k");
  trigger(*product()->collectBtn());
  ASSERT_EQ(bodiesOf("mall/collect").size(), 2u);
  EXPECT_EQ(bodiesOf("mall/collect")[1].get("uid").toString(), "10086");
  ASSERT_TRUE(answer("mall/collect", R"({"return":"关注成功"})"));
  EXPECT_EQ(BottomTip::instance()->label()->text(), "关注成功");
}

// The favourite-goods page of the "my" tab sends these two through the dispatcher.
TEST_F(ProductScreenTest, FavouriteGoodsAreListedAndRemovedIntoTheSharedGoodsList) {
  store().setUid("10086");
  store().setPassKey("k");
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MALL_LIST_COLLECT_EVENT, Value::object({{"page", 1}, {"num", 20}})));
  ASSERT_EQ(bodiesOf("mall/listcollect").size(), 1u);
  EXPECT_EQ(bodiesOf("mall/listcollect")[0].get("page").toInt32(), 1);
  EXPECT_EQ(bodiesOf("mall/listcollect")[0].get("num").toInt32(), 20);
  // The second record has no goods_name and still counts as an entry, so two are expected, in the
  // order of the reply.
  ASSERT_TRUE(answer("mall/listcollect",
                     R"({"array":[{"rec_id":7,"goods_id":2005,"goods_name":"行车记录仪"},{"rec_id":3,"goods_id":2001}]})"));
  ASSERT_EQ(store().mallProductVector()->size(), 2u);
  EXPECT_EQ(store().mallProductVector()->at(0)->rec_id, 7);

  MvcEventDispatcher::dispatch(
      std::make_shared<CommunityEvent>(CommunityEvent::MALL_DECOLLECT_EVENT, Value::object({{"recs", "7"}})));
  ASSERT_EQ(bodiesOf("mall/delcollect").size(), 1u);
  EXPECT_EQ(bodiesOf("mall/delcollect")[0].get("recs").toString(), "7");
  // The reply to a removal carries the goods that are left, and they replace the held list: of
  // records 7 and 3 only 3 remains, which is goods 2001.
  ASSERT_TRUE(answer("mall/delcollect", R"({"array":[{"rec_id":3,"goods_id":2001}]})"));
  ASSERT_EQ(store().mallProductVector()->size(), 1u);
  EXPECT_EQ(store().mallProductVector()->at(0)->goods_id, 2001);

  // A refused removal keeps what is held; an empty `recs` is sent as it is.
  MvcEventDispatcher::dispatch(
      std::make_shared<CommunityEvent>(CommunityEvent::MALL_DECOLLECT_EVENT, Value::object({{"recs", ""}})));
  EXPECT_EQ(bodiesOf("mall/delcollect").back().get("recs").toString(), "");
  ASSERT_TRUE(answer("mall/delcollect", R"({"error":{"Msg":"操作失败"}})"));
  EXPECT_EQ(store().mallProductVector()->size(), 1u);
  // A list reply without `array` is no favourites.
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MALL_LIST_COLLECT_EVENT, Value::object({{"page", 1}, {"num", 20}})));
  ASSERT_TRUE(answer("mall/listcollect", "{}"));
  EXPECT_TRUE(store().mallProductVector()->empty());
}

}  // namespace
}  // namespace app::testing
