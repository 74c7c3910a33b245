/*
 * Drives the goods list of one mall category, from opening it to sorting, filling and leaving it.
 * The shared record carries the category id, the title and the screen to go back to, and each show
 * sends a "mall/lists" request sorted by ascending price. Tapping the selected tab reverses its
 * order and turns its arrow, while tapping another tab asks for that tab's ascending order and
 * leaves the arrows alone. A request still out blocks taps, so the tests answer it before they
 * tap. Choosing a row writes the product into the same record before the product screen opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MallFixture.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/GoodsListItemRenderer.h"
#include "app/module/interactive/MallCommodityListScreen.h"
#include "app/module/interactive/MallListScreen.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app::testing {
namespace {

using Value = platform::runtime::Value;

class MallListScreenTest : public MallFixture {
 protected:
  // The goods list of category `fid`, opened as the picker opens it.
  MallListScreen* openList(int fid, const std::string& title = "车载电器") {
    // Goes elsewhere first so that repeated calls each count as a new show, even when the list is
    // already on screen.
    showScreen(ScreenName::MY_SCREEN);
    // The indexes 2, 1 and 0 are the mall tab, its category tab and the remembered row. The screen
    // id given first is where the back button leads.
    record().setData(std::string(ScreenName::INTERACTIVE_SCREEN), title, fid, 2, 1, 0);
    showScreen(ScreenName::MALL_LIST_SCREEN, Value(InteractiveModelLocator::getInstance().interactiveVO));
    return shown<MallListScreen>();
  }
  // Gives null when the list screen is not shown or its active page is of another type.
  MallCommodityListScreen* listPage() const {
    auto* screen = shown<MallListScreen>();
    return screen ? dynamic_cast<MallCommodityListScreen*>(screen->navigator()->activeScreen().get()) : nullptr;
  }
  std::vector<std::string> arrows(const MallListScreen& screen) const {
    std::vector<std::string> out;
    for (int i = 0; i < MallListScreen::kTabCount; ++i) out.push_back(screen.arrowIcon(i));
    return out;
  }
  // The ordertype of each "mall/lists" request sent after the first `from`.
  std::vector<std::string> ordersSince(size_t from) const {
    // With the count taken just before a tap, the result is empty if the tap sent nothing and has
    // two entries if it sent twice. Comparing it with a one-element list rules out both.
    std::vector<std::string> out;
    const auto bodies = bodiesOf("mall/lists");
    for (size_t i = from; i < bodies.size(); ++i) out.push_back(bodies[i].get("ordertype").toString());
    return out;
  }
};

// The down arrow goes with the ascending order of a new show, the up arrow with a reversed one.
constexpr const char* kDown = MallListScreen::kDownArrow;
constexpr const char* kUp = MallListScreen::kUpArrow;

TEST_F(MallListScreenTest, EveryShowStartsOnThePriceTabAscendingForTheRecordsCategory) {
  // A second category shows that the id and title are read afresh on each show and not kept from
  // the first.
  for (int fid : {101, 302}) {
    SCOPED_TRACE(fid);
    auto* screen = openList(fid, "类" + std::to_string(fid));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->btnGroup()->selectedIndex(), 0);
    EXPECT_EQ(screen->navigator()->activeScreenID(), ScreenName::MALL_COMMODITY_PRICE_LIST_SCREEN);
    EXPECT_EQ(arrows(*screen), (std::vector<std::string>{kDown, kDown, kDown}));
    EXPECT_EQ(screen->topHeader()->title(), "类" + std::to_string(fid));
    EXPECT_FALSE(mainUI()->bottomBar()->visible());
    // Requests pile up in the log, so the last one is taken. The first would still name category
    // 101 while 302 is being checked.
    const Value sent = bodiesOf("mall/lists").back();
    EXPECT_EQ(sent.get("catid").toNumber(), fid);
    EXPECT_EQ(sent.get("ordertype").toString(), "price_asc");
  }
  const std::vector<std::string> labels{"价格", "销量", "上架时间"};
  auto* screen = shown<MallListScreen>();
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(screen->buttons()[i]->label(), labels[i]);
    EXPECT_NEAR(screen->buttons()[i]->width(), 640.0 / 3, 1e-9);
    // The arrow sits beside the label, made once for the tab.
    EXPECT_EQ(screen->buttons()[i]->defaultIcon(), screen->arrow(int(i)));
  }
}

TEST_F(MallListScreenTest, EachTapSendsOnceByTheSortTableAfterSeveralShows) {
  // Shown several times, as a member opens category after category.
  for (int fid : {101, 102, 103}) openList(fid);
  auto* screen = openList(104);
  ASSERT_NE(screen, nullptr);
  struct Step {
    int tab;
    const char* sent;
    std::vector<std::string> arrows;
  };
  // The steps depend on each other. The list opens ascending, so the first price tap gives
  // price_desc and turns the arrow up. That arrow is still up when price is chosen again later,
  // yet the request is price_asc, because a change of tab does not reverse anything.
  const Step steps[] = {
      {0, "price_desc", {kUp, kDown, kDown}},
      {0, "price_asc", {kDown, kDown, kDown}},
      {0, "price_desc", {kUp, kDown, kDown}},
      // Another tab: its page asks for its ascending order; no arrow moves.
      {1, "sale_asc", {kUp, kDown, kDown}},
      {1, "sale_desc", {kUp, kUp, kDown}},
      // Back on price: ascending again, whatever its arrow shows.
      {0, "price_asc", {kUp, kUp, kDown}},
      {2, "add_asc", {kUp, kUp, kDown}},
      {2, "add_desc", {kUp, kUp, kUp}},
      {2, "add_asc", {kUp, kUp, kDown}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.tab) + " " + step.sent);
    // The busy overlay of a request still out would take the tap.
    answer("mall/lists", R"({"array":[]})");
    // Counted after the answer and before the tap, so only what the tap itself sends is compared.
    const size_t before = bodiesOf("mall/lists").size();
    tapMiddleOf(*screen->buttons()[size_t(step.tab)]);
    EXPECT_EQ(ordersSince(before), std::vector<std::string>{step.sent});
    EXPECT_EQ(bodiesOf("mall/lists").back().get("catid").toNumber(), 104);
    EXPECT_EQ(screen->ordertype(), step.sent);
    EXPECT_EQ(arrows(*screen), step.arrows);
    EXPECT_EQ(screen->btnGroup()->selectedIndex(), step.tab);
  }
  // The next show starts again on price ascending, every arrow down.
  answer("mall/lists", R"({"array":[]})");
  // The steps end on the third tab with two arrows up, so tab, order and arrows all have to be
  // reset by this show.
  screen = openList(105);
  EXPECT_EQ(screen->btnGroup()->selectedIndex(), 0);
  EXPECT_EQ(screen->ordertype(), "price_asc");
  EXPECT_EQ(arrows(*screen), (std::vector<std::string>{kDown, kDown, kDown}));
  EXPECT_EQ(bodiesOf("mall/lists").back().get("ordertype").toString(), "price_asc");
  EXPECT_EQ(bodiesOf("mall/lists").back().get("catid").toNumber(), 105);
}

TEST_F(MallListScreenTest, TheShownPageTakesEveryReplyAndItsRowsShowOnlyTheirOwnGoods) {
  auto* screen = openList(101);
  ASSERT_NE(screen, nullptr);
  // Goods 2001 is marked hot and new, while 2006 takes the default 0 for both. The marks must
  // follow these values row by row.
  ASSERT_TRUE(answer("mall/lists", replyOf(Value::array({goods(2001, "车载无线充电支架", 680, 1, 1),
                                                        goods(2006, "太阳能胎压监测器", 760)}))));
  settle();
  auto* page = listPage();
  ASSERT_NE(page, nullptr);
  auto goodsRows = rows<GoodsListItemRenderer>(*page->list());
  ASSERT_EQ(goodsRows.size(), 2u);
  EXPECT_EQ(goodsRows[0]->priceLabel()->text(), "现价： 680K币");
  EXPECT_TRUE(goodsRows[0]->hotMark()->visible());
  EXPECT_TRUE(goodsRows[0]->newMark()->visible());
  EXPECT_FALSE(goodsRows[1]->hotMark()->visible());
  EXPECT_DOUBLE_EQ(goodsRows[0]->height(), 158);
  // Until its picture is there, a row shows the placeholder.
  EXPECT_EQ(goodsRows[0]->imgProperty()->texture(), AssetsManager::getInstance().getTexture("uiImg", "grussbg"));

  // The reversal's reply reaches the same page; the first row now shows other goods without the marks.
  tapMiddleOf(*screen->buttons()[0]);
  // The same two goods in swapped order. Row 0 passes from marked goods to unmarked ones, so marks
  // left on from the previous data would show.
  ASSERT_TRUE(answer("mall/lists", replyOf(Value::array({goods(2006, "太阳能胎压监测器", 760),
                                                        goods(2001, "车载无线充电支架", 680, 1, 1)}))));
  settle();
  // The same page must take the reversed reply, since a tap on the selected tab does not open a
  // new one.
  ASSERT_EQ(listPage(), page);
  goodsRows = rows<GoodsListItemRenderer>(*page->list());
  ASSERT_EQ(goodsRows.size(), 2u);
  EXPECT_EQ(goodsRows[0]->priceLabel()->text(), "现价： 760K币");
  EXPECT_FALSE(goodsRows[0]->hotMark()->visible());
  EXPECT_FALSE(goodsRows[0]->newMark()->visible());

  // An error leaves the rows; a reply without goods clears them.
  settle();
  // Each further reply needs a tap before it, so that there is a request to answer.
  tapMiddleOf(*screen->buttons()[0]);
  ASSERT_TRUE(answer("mall/lists", R"({"error":{"Msg":"服务器忙"}})"));
  EXPECT_EQ(page->list()->dataProvider()->length(), 2);
  tapMiddleOf(*screen->buttons()[0]);
  // A missing "array" counts as an empty list here, unlike on the hot goods grid, which keeps its
  // tiles after such a reply.
  ASSERT_TRUE(answer("mall/lists", R"({"return":""})"));
  EXPECT_EQ(page->list()->dataProvider()->length(), 0);
}

TEST_F(MallListScreenTest, RowPicturesComeOnlyFromTheServerOrHttpAddresses) {
  openList(101);
  auto withPicture = [](int id, const std::string& picture) {
    Value g = goods(id, "商品" + std::to_string(id), 100 + id);
    // Replaces the server path that goods() fills in, so the rows differ in the kind of picture
    // address they get.
    g.set("original_img", picture);
    return g;
  };
  ASSERT_TRUE(answer("mall/lists", replyOf(Value::array({withPicture(2001, "attachment/mall/goods/2001.png"),
                                                        withPicture(2002, "file:///data/evil-2002.png"),
                                                        withPicture(2003, "ftp://example.com/evil-2003.png")}))));
  // Gives picture requests time to reach the log. Read too early, the log would lack the refused
  // addresses whether or not they were ever asked for.
  settle(3000);
  bool asked = false;
  for (const auto& sent : rt->http.requests()) {
    // Both refused addresses contain this word in the file name, so one search covers the file and
    // the ftp scheme.
    EXPECT_EQ(sent.request.url.find("evil"), std::string::npos) << sent.request.url;
    asked = asked || sent.request.url.find("attachment/mall/goods/2001.png") != std::string::npos;
  }
  // Guards the checks above, which would also pass if the list loaded no pictures at all.
  EXPECT_TRUE(asked);
  const auto placeholder = AssetsManager::getInstance().getTexture("uiImg", "grussbg");
  for (const auto& row : rows<GoodsListItemRenderer>(*listPage()->list())) {
    // Row 0 is left out because its address is accepted and its picture may replace the
    // placeholder. Rows 1 and 2 have to keep it.
    if (row->index() > 0) {
      EXPECT_EQ(row->imgProperty()->texture(), placeholder) << row->index();
    }
  }
}

TEST_F(MallListScreenTest, ARowOpensItsProductAndBackReturnsToTheRecordsScreen) {
  openList(101);
  ASSERT_TRUE(answer("mall/lists", replyOf(Value::array({goods(2001, "车载无线充电支架", 680), goods(2006, "太阳能胎压监测器", 760)}))));
  settle();
  // Set to 1 so that the reset to 0 made by the row tap can be seen.
  InteractiveModelLocator::getInstance().driverGoodsBack = 1;
  tapRow(*listPage()->list(), 1);
  EXPECT_EQ(shownId(), ScreenName::PRODUCT_CONTENT_SCREEN);
  EXPECT_EQ(shownData().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
  EXPECT_EQ(InteractiveModelLocator::getInstance().driverGoodsBack, 0);
  // The field held category 101 and now holds product 2006, so the tap overwrites id and title but
  // keeps the way back: screen id and indexes stay as the list was opened with.
  EXPECT_EQ(record().fid, 2006);
  EXPECT_EQ(record().title, "太阳能胎压监测器");
  EXPECT_EQ(record().screenID, ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(record().backIndex, 2);
  EXPECT_EQ(record().backIndex1, 1);

  // The header button and the device key both go back to the screen the record names.
  auto* screen = openList(101);
  answer("mall/lists", R"({"array":[]})");
  tapMiddleOf(*screen->backBtn());
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  openList(101);
  // Changed after the list is already open, so the key press must read the record at that moment
  // and not a value remembered from the show.
  record().screenID = std::string(ScreenName::MY_SCREEN);
  // The key event goes straight to the application and not through a touch, so the open request
  // needs no answer first, unlike the header button above.
  pressBackKey();
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);
}

}  // namespace
}  // namespace app::testing
