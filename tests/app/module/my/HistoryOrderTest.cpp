/*
 * Follows the order history from its two tabs through the list to the details panel. The history
 * screen has its own navigator, whose page asks for orders when shown; the reply fills a list, and
 * selecting a row opens one shared panel with that order's values. The list takes over a first
 * page with a delay, so a test has to answer the request and then settle beyond kFirstPageApplyMs
 * before it reads rows.
 */
#include <gtest/gtest.h>

#include "../interactive/ProductFixture.h"
#include "app/expand/GamePopUpManager.h"
#include "app/module/my/historyorder/HistoryOderInforPanel.h"
#include "app/module/my/historyorder/HistoryOrderDetailsScreen.h"
#include "app/module/my/historyorder/HistoryOrderItemRenderer.h"
#include "app/module/my/historyorder/HistoryOrderScreen.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

class HistoryOrderTest : public ProductFixture {
 protected:
  HistoryOrderScreen* history() const {
    return dynamic_cast<HistoryOrderScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  HistoryOrderDetailsScreen* page() const {
    // Null when the history is not on show, so a test can check for the page without checking for
    // the outer screen first.
    return history() ? dynamic_cast<HistoryOrderDetailsScreen*>(history()->navigator()->activeScreen().get()) : nullptr;
  }
  static std::string order(const std::string& sn, int integral, long long time, const std::string& goods) {
    // The goods are passed as JSON text and parsed, so they nest as a real array and not as a
    // string; "[]" gives an order without goods.
    return Value::object({{"order_sn", sn}, {"integral", integral}, {"order_time", double(time)},
                          {"order_status", "已发货"}, {"order_goods", Value::parse(goods)}})
        .stringify();
  }
  static std::string reply(const std::vector<std::string>& orders) {
    std::string out = R"({"array":[)";
    for (std::size_t i = 0; i < orders.size(); ++i) {
      // Commas go between the orders only; an empty vector gives {"array":[]}.
      if (i) out += ",";
      out += orders[i];
    }
    out += "]}";
    return out;
  }
  void select(int index) {
    // Selects through the list, as a tap on a row would, and leaves time for the details panel to
    // open.
    page()->list()->setSelectedIndex(index);
    settle(100);
  }
  static bool panelUp() {
    // The panel may not have been created yet, so the instance is checked first; no instance
    // counts as closed.
    return HistoryOderInforPanel::instance() && GamePopUpManager::isPopUp(HistoryOderInforPanel::instance().get());
  }
};

TEST_F(HistoryOrderTest, TheTabsAskForTheMonthAndForTheOlderOrdersAndBackLeadsToMyTab) {
  // Before the "my" tab was ever shown, as the order-placed panel opens it.
  showScreen(ScreenName::HISTORY_ORDER_SCREEN);
  ASSERT_EQ(shownId(), ScreenName::HISTORY_ORDER_SCREEN);
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(page()->screenID(), ScreenName::MONTH_ORDER_SCREEN);
  // Holds all the bodies sent so far, so the second tab's request is found at index 1 further
  // down.
  auto sent = bodiesOf("flow/historyorder");
  ASSERT_EQ(sent.size(), 1u);
  // The month's tab asks for time "last", page 1 with 20 orders; the tab of older orders differs
  // by leaving "time" out.
  EXPECT_EQ(sent[0].get("time").toString(), "last");
  EXPECT_EQ(sent[0].get("page").toInt32(), 1);
  EXPECT_EQ(sent[0].get("num").toInt32(), 20);

  history()->btnGroup()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(page()->screenID(), ScreenName::AGOMONTH_ORDER_SCREEN);
  sent = bodiesOf("flow/historyorder");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_FALSE(sent[1].has("time"));

  // Shown again, the history keeps the tab the member left.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  showScreen(ScreenName::HISTORY_ORDER_SCREEN);
  EXPECT_EQ(page()->screenID(), ScreenName::AGOMONTH_ORDER_SCREEN);
  // The news screen was shown just before the history, yet the back key leads to the "my" tab: the
  // target is fixed and does not follow the order of showing.
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);
}

TEST_F(HistoryOrderTest, RowsShowTheOrderAndASelectionOpensItsDetails) {
  showScreen(ScreenName::HISTORY_ORDER_SCREEN);
  // Order times travel in seconds, while the date formatter takes milliseconds, hence the factor
  // of 1000 in the expected date.
  const long long t = 1419904800;
  ASSERT_TRUE(answer("flow/historyorder",
                     reply({order("KV1001", 270, t, R"([{"goods_name":"车载香薰 <古龙>"},{"goods_name":"品牌棒球帽"}])"),
                            order("KV1002", 90, t + 3600, "[]")})));
  settle(BaseList::kFirstPageApplyMs + 100);
  ASSERT_EQ(page()->list()->dataProvider()->length(), 2);
  auto row = std::dynamic_pointer_cast<HistoryOrderItemRenderer>(page()->list()->itemRendererAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->numberLabel()->text(), "单号:KV1001");
  // The label holds markup, so the red amount is part of the text compared.
  EXPECT_EQ(row->amountLabel()->text(), "金额:<font color=\"#ff0000\">270K币</font>");
  EXPECT_EQ(row->dateLabel()->text(), "日期:" + MyDateFormat::getDateStringByDate4(double(t) * 1000));
  // Filling the list selects nothing, so no details open by themselves.
  EXPECT_FALSE(panelUp());

  select(0);
  ASSERT_TRUE(panelUp());
  auto& panel = *HistoryOderInforPanel::instance();
  settle(100);
  // The labels are addressed by position: 0 is the number, 1 the amount, 3 the goods and 4 the
  // status.
  EXPECT_EQ(panel.labels()[0]->text(), "KV1001");
  // The goods names are the server's texts, escaped, one a line.
  EXPECT_EQ(panel.labels()[3]->text(), "车载香薰 &lt;古龙&gt;<br/>品牌棒球帽<br/>");
  EXPECT_EQ(panel.labels()[4]->text(), "<font color=\"#ff0000\">已发货</font>");
  trigger(*panel.okBtn());
  settle(300);
  EXPECT_FALSE(panelUp());

  // Another order: every row shows its values, an order without goods an empty list.
  select(1);
  ASSERT_TRUE(panelUp());
  settle(100);
  // Read through the reference taken for the first order, so the panel has to be the same object,
  // filled again.
  EXPECT_EQ(panel.labels()[0]->text(), "KV1002");
  EXPECT_EQ(panel.labels()[1]->text(), "<font color=\"#ff0000\">90K币</font>");
  // The first order left two goods names in this label; an order without goods has to clear them.
  EXPECT_EQ(panel.labels()[3]->text(), "");
  trigger(*panel.closeButton());
  settle(300);

  // New rows clear the selection and open nothing.
  page()->list()->pageProperty()->requestNewPage();
  ASSERT_TRUE(answer("flow/historyorder", reply({order("KV1003", 10, t, "[]")})));
  settle(BaseList::kFirstPageApplyMs + 100);
  EXPECT_EQ(page()->list()->selectedIndex(), -1);
  EXPECT_FALSE(panelUp());
}

TEST_F(HistoryOrderTest, AMemberWithoutOrdersSeesTheNoRecordText) {
  showScreen(ScreenName::HISTORY_ORDER_SCREEN);
  ASSERT_TRUE(answer("flow/historyorder", R"({"array":[]})"));
  settle(BaseList::kFirstPageApplyMs + 100);
  // The label is checked for null before its visibility is read.
  ASSERT_NE(page()->list()->noRecordLabel(), nullptr);
  EXPECT_TRUE(page()->list()->noRecordLabel()->visible());
}

}  // namespace
}  // namespace app::testing
