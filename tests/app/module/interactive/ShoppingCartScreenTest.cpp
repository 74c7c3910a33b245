/*
 * Opens the shopping cart with chosen lines, works its buttons and steppers, answers its requests,
 * and checks the outcome. One set of lines shows up in several places that must agree: the totals
 * and order lines in the locator, the total label, and the rows on screen. A tap may change these
 * directly, as the steppers do, or only once the server's reply has been answered, as deleting and
 * collecting do.
 */
#include <gtest/gtest.h>

#include "CartFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/NumericStepper.h"

namespace app::testing {
namespace {

class ShoppingCartScreenTest : public CartFixture {
 protected:
  void SetUp() override {
    CartFixture::SetUp();
    // The back test expects to land on this screen when mallCartBack is 1, so it has to be
    // registered before the cart opens.
    register_(ScreenName::MY_SCREEN);
  }
  // The order lines as {goods_number, rec_id, goods_id}.
  static std::vector<std::vector<int>> orderLines() {
    std::vector<std::vector<int>> out;
    for (const auto& item : locator().cartitem.items())
      out.push_back({item.get("goods_number").toInt32(), item.get("rec_id").toInt32(), item.get("goods_id").toInt32()});
    return out;
  }
};

TEST_F(ShoppingCartScreenTest, TheTotalsCountEveryLineWithItsQuantity) {
  const struct {
    // Each line is goods id, unit price and quantity, so the first case gives 2 * 120 + 1 * 30 =
    // 270 with a count of 2 + 1 = 3.
    std::vector<Line> cartLines;
    int total;
    int count;
  } cases[] = {
      {{{2001, 120, 2}, {2002, 30, 1}}, 270, 3},
      // A line of quantity 0 adds nothing, but stays among the order lines.
      {{{2001, 120, 0}, {2002, 30, 4}}, 120, 4},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    openCart(c.cartLines);
    ASSERT_NE(cart(), nullptr);
    EXPECT_EQ(locator().pricteText, c.total);
    EXPECT_EQ(locator().numText, c.count);
    EXPECT_EQ(totalLabel(), std::to_string(c.total) + " K币");
    // The sizes must match before the loop below indexes both lists. A line's rec_id is its goods
    // id plus 5000, so goods 2001 has 7001.
    ASSERT_EQ(orderLines().size(), c.cartLines.size());
    for (std::size_t i = 0; i < c.cartLines.size(); ++i)
      EXPECT_EQ(orderLines()[i], (std::vector<int>{c.cartLines[i].number, c.cartLines[i].goodsId + 5000, c.cartLines[i].goodsId}));
    // The server's own totals are kept beside the screen's.
    EXPECT_EQ(locator().myShoppingCartVO->total_integral, c.total);
    // Leaves the cart so that the next case enters it afresh.
    showScreen(ScreenName::NEWS_HOME_SCREEN);
  }
}

TEST_F(ShoppingCartScreenTest, ALongCartCountsTheLinesNeverShownAndAChosenQuantitySurvivesScrolling) {
  std::vector<Line> many;
  for (int i = 0; i < 30; ++i) many.push_back({2001 + i, 10, 1});
  openCart(many);
  // The test means something only if some lines have no row, hence an assertion that stops it
  // otherwise.
  ASSERT_LT(rows().size(), many.size());
  EXPECT_EQ(locator().numText, 30);
  EXPECT_EQ(locator().cartitem.length(), 30u);

  cart()->switchMode();
  auto first = rows().front();
  // Four taps on "+", as the member steps it.
  for (int i = 0; i < 4; ++i) trigger(*first->numericStepper()->incrementButton());
  // The first line goes from 1 to 5, giving 29 + 5 = 34 pieces and 29 * 10 + 5 * 10 = 340.
  EXPECT_EQ(locator().numText, 34);
  EXPECT_EQ(locator().pricteText, 340);
  // Down to the end and back: the first line keeps its 5, whichever row shows it now.
  cart()->list()->scrollToPosition(0, 1e6, 0);
  settle(300);
  bool lastShown = false;
  for (const auto& row : rows()) lastShown = lastShown || (row->line() && row->line()->goods_id == 2030);
  ASSERT_TRUE(lastShown) << "the list scrolled to its end";
  cart()->list()->scrollToPosition(0, 0, 0);
  settle(300);
  // Building the list again must start from the changed quantity; going back to the opening
  // quantities would give 30.
  cart()->initList();
  EXPECT_EQ(locator().numText, 34);
  // Without this flag the loop would pass silently if no row showed goods 2001.
  bool shown = false;
  for (const auto& row : rows())
    if (row->line() && row->line()->goods_id == 2001) {
      shown = true;
      EXPECT_EQ(row->numericStepper()->value(), 5);
    }
  EXPECT_TRUE(shown);
}

TEST_F(ShoppingCartScreenTest, TheModeButtonsSwapTheRowsButtonsForSteppersAndTheModeStays) {
  openCart({{2001, 120, 1}, {2002, 30, 1}});
  EXPECT_TRUE(cart()->okBtn()->visible());
  EXPECT_FALSE(cart()->editBtn()->visible());
  for (const auto& row : rows()) {
    EXPECT_TRUE(row->collectBtn()->visible());
    EXPECT_TRUE(row->deleteBtn()->visible());
    EXPECT_FALSE(row->numericStepper()->visible());
  }
  trigger(*cart()->okBtn());
  EXPECT_FALSE(cart()->okBtn()->visible());
  EXPECT_TRUE(cart()->editBtn()->visible());
  for (const auto& row : rows()) {
    EXPECT_FALSE(row->deleteBtn()->visible());
    EXPECT_TRUE(row->numericStepper()->visible());
  }
  // Leaving and coming back keeps the steppers.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  // Opening a cart with other lines must not reset the mode.
  openCart({{2001, 120, 1}});
  EXPECT_TRUE(cart()->editBtn()->visible());
  EXPECT_TRUE(rows().front()->numericStepper()->visible());
  trigger(*cart()->editBtn());
  EXPECT_TRUE(cart()->okBtn()->visible());
  EXPECT_TRUE(rows().front()->deleteBtn()->visible());
}

TEST_F(ShoppingCartScreenTest, DeletingTheLastLineEmptiesTheCartAndItsTotals) {
  openCart({{2001, 120, 2}});
  trigger(*rows().front()->deleteBtn());
  const auto sent = bodiesOf("mall/delincart");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("rec_id").toInt32(), 7001);
  // A null array is the reply for a cart with nothing left, and it must clear the store, label,
  // totals and rows alike.
  ASSERT_TRUE(answer("mall/delincart", R"({"array":null})"));
  EXPECT_EQ(store().mallShoppingCartVector(), nullptr);
  EXPECT_EQ(totalLabel(), "0 K币");
  EXPECT_EQ(locator().pricteText, 0);
  EXPECT_EQ(locator().numText, 0);
  EXPECT_EQ(locator().cartitem.length(), 0u);
  EXPECT_EQ(locator().myShoppingCartVO->total_integral, 0);
  EXPECT_TRUE(rows().empty());
}

TEST_F(ShoppingCartScreenTest, AFavouriteHidesItsButtonOnlyAfterTheServersYes) {
  openCart({{2001, 120, 1}});
  auto row = rows().front();
  trigger(*row->collectBtn());
  ASSERT_EQ(bodiesOf("mall/collect").size(), 1u);
  EXPECT_EQ(bodiesOf("mall/collect")[0].get("pid").toInt32(), 2001);
  // The request is still unanswered here, so the button has to stay.
  EXPECT_TRUE(row->collectBtn()->visible());
  ASSERT_TRUE(answer("mall/collect", R"({"return":"收藏成功"})"));
  EXPECT_FALSE(row->collectBtn()->visible());
}

TEST_F(ShoppingCartScreenTest, BackReturnsToWhereTheCartWasOpenedFrom) {
  locator().mallCartBack = 1;
  openCart({});
  trigger(*cart()->backBtn());
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);

  openProduct(2001, "车载无线充电支架");
  // With 0 the way back leads to the product opened just before, whose id must still be in the
  // record.
  locator().mallCartBack = 0;
  openCart({});
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::PRODUCT_CONTENT_SCREEN);
  EXPECT_EQ(record().fid, 2001);
}

TEST_F(ShoppingCartScreenTest, CheckoutIsOpenedByTheBarsButtonAlsoForAnEmptyCart) {
  register_(ScreenName::MY_FLOW_SCREEN);
  openCart({});
  trigger(*cart()->shoppingCartBottom()->_submitBtn());
  EXPECT_EQ(shownId(), ScreenName::CLOSE_ACCOUNT_SCREEN);
}

}  // namespace
}  // namespace app::testing
